// A command-line program on Qt Core that starts and ends: what varnadel-disc
// pays before it reads anything, the floor of its start.
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    return QCoreApplication::arguments().isEmpty() ? 1 : 0;
}
