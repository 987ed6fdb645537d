// TODO(app): start the application.
int main() {}
