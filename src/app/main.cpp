// ナンバリオ: arithmetic flash cards for the first school years.
#include "app/startup.h"

int main(int argc, char** argv) { return numbario::RunNumbario(argc, argv); }
