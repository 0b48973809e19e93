#include "app/App.h"

int main(int argc, char** argv) { return vantorel::runApp(argc, argv); }
