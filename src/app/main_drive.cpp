// TODO(Driver): the headless driver starts here once the shell lands.
int main() { return 0; }
