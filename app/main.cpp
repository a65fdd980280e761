#include <iostream>

int main() {
    std::cout << "Olvar Encounters: the window is not built yet.\n";
    return 0;
}
