// dokun-manpage VERSION DATE ASSET_DIR OUT: writes the manual page of dokun to OUT.
#include <fstream>
#include <iostream>

#include "app/manpage.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: dokun-manpage VERSION DATE ASSET_DIR OUT\n";
    return 2;
  }
  std::ofstream out(argv[4], std::ios::binary);
  out << dk::app::man_page({argv[1], argv[2], argv[3]});
  out.close();
  if (!out) {
    std::cerr << "dokun-manpage: cannot write " << argv[4] << '\n';
    return 2;
  }
  return 0;
}
