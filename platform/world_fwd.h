// The engine's names for code that only passes a world, an instance or a screen along (the
// registration functions of the subsystems): including this does not tie a file to the world's
// definition, so a change there rebuilds only the code that uses it.
#pragma once

namespace dk {

class World;
class Instance;
struct ObjectType;
struct Room;

}  // namespace dk
