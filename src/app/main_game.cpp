// TODO(Application): the windowed game starts here once the shell lands.
int main() { return 0; }
