// The measure of comparison for the start-up: a bare Qt program that opens one empty window of
// the size given on its command line.

#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  if (argc == 3) window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  window.show();
  return QApplication::exec();
}
