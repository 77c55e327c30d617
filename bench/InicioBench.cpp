// The program's start as the user feels it: from the process being started
// to its main window painted on the screen, on a copy of the demo (made by
// scripts/demo), against a bare Qt program that shows an empty maximised
// main window on the same screen. A small library loaded into each process
// (InicioSonda.cpp) notes the times and ends it once the window is painted.
// Without a display an Xvfb screen of 1366x768 is started for the run.
// Prints every round and the best, median and worst of each, in ms.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace InicioBench_ {

constexpr double kLimiteMs = 300;

qint64 agora()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A round's times from the start of the process, in ms.
struct Rodada {
    double aplicacao = 0; // the application object made
    double mostrada = 0;  // the window shown
    double pintada = 0;   // its first paint on the screen
};

// The demo in a folder of its own: its KWIM.INI names the copy's folders.
void copiaDemo(const QString& de, const QString& para)
{
    const QDir origem(QDir(de).absolutePath());
    QDirIterator it(origem.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString destino = para + QLatin1Char('/') + origem.relativeFilePath(arquivo);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        if (!QFile::copy(arquivo, destino))
            throw std::runtime_error("não foi possível copiar " + arquivo.toStdString());
    }
    QFile ini(para + QStringLiteral("/KWIM.INI"));
    if (!ini.open(QIODevice::ReadOnly))
        throw std::runtime_error("a demonstração não tem KWIM.INI: rode scripts/demo antes");
    QByteArray texto = ini.readAll();
    ini.close();
    texto.replace(origem.path().toLocal8Bit(), para.toLocal8Bit());
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate) || ini.write(texto) != texto.size())
        throw std::runtime_error("não foi possível gravar o KWIM.INI da cópia");
}

// A screen for the run when there is none: Xvfb picks a free display.
class Tela {
public:
    Tela()
    {
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(10000) || !m_xvfb.waitForReadyRead(10000))
            throw std::runtime_error("não foi possível iniciar o Xvfb");
        m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine().trimmed());
    }
    ~Tela()
    {
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            m_xvfb.waitForFinished(5000);
        }
    }
    // The display the processes are given (empty: the one they inherit).
    QString display() const { return m_display; }

private:
    QProcess m_xvfb;
    QString m_display;
};

Rodada roda(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& ambiente,
            const char* classe, const QString& arquivo)
{
    QFile::remove(arquivo);
    QProcessEnvironment env = ambiente;
    env.insert(QStringLiteral("GAVRO_SONDA_CLASSE"), QString::fromLatin1(classe));
    env.insert(QStringLiteral("GAVRO_SONDA_ARQUIVO"), arquivo);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    const qint64 inicio = agora();
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        throw std::runtime_error("o processo não terminou: " + programa.toStdString());
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("a janela não foi pintada: " + programa.toStdString());
    const QList<QByteArray> t = f.readAll().trimmed().split(' ');
    if (t.size() != 3)
        throw std::runtime_error("marcas ilegíveis de " + programa.toStdString());
    auto ms = [&](int i) { return double(t[i].toLongLong() - inicio) / 1e6; };
    return {ms(0), ms(1), ms(2)};
}

struct Resumo {
    double melhor, mediana, pior;
};

Resumo resume(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

int vazia(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("janela vazia"));
    janela.showMaximized();
    return app.exec();
}

int uso()
{
    std::fprintf(stderr, "uso: inicio_bench [--rodadas N] [--demo PASTA] [--programa CAMINHO]\n");
    return 2;
}

} // namespace InicioBench_

int main(int argc, char** argv)
{
    using namespace InicioBench_;
    if (argc == 2 && qstrcmp(argv[1], "--janela-vazia") == 0)
        return vazia(argc, argv);
    QCoreApplication app(argc, argv);
    int rodadas = 10;
    QString demo = QStringLiteral(GAVRO_SOURCE_DIR "/demo");
    QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/gavro");
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const bool valor = i + 1 < args.size();
        if (args[i] == QLatin1String("--rodadas") && valor)
            rodadas = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--demo") && valor)
            demo = args[++i];
        else if (args[i] == QLatin1String("--programa") && valor)
            programa = args[++i];
        else
            return uso();
    }
    try {
        QTemporaryDir dir;
        const QString copia = dir.filePath(QStringLiteral("demo"));
        copiaDemo(demo, copia);
        const Tela tela;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!tela.display().isEmpty())
            env.insert(QStringLiteral("DISPLAY"), tela.display());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GAVRO_SONDA));
        env.insert(QStringLiteral("KWIM_SENHA"), QStringLiteral("demo"));
        const QStringList sessao{QStringLiteral("--config-dir"), copia,
                                 QStringLiteral("--codigo"),     QStringLiteral("1"),
                                 QStringLiteral("--login"),      QStringLiteral("CONTADOR"),
                                 QStringLiteral("--usuario"),    QStringLiteral("HELENA MARQUES COSTA"),
                                 QStringLiteral("--db"),         QStringLiteral("1")};
        const QString marcas = dir.filePath(QStringLiteral("marcas"));
        // One start of each first: the files in the system's cache, as a user's second start finds them.
        roda(programa, sessao, env, "TFRM_PRINCIPAL", marcas);
        roda(QCoreApplication::applicationFilePath(), {QStringLiteral("--janela-vazia")}, env, "QMainWindow", marcas);

        std::printf("início até a janela principal pintada, %d rodadas (ms; objeto da aplicação / janela mostrada / "
                    "pintada)\n", rodadas);
        std::vector<double> programaMs, vaziaMs;
        for (int r = 0; r < rodadas; ++r) {
            const Rodada g = roda(programa, sessao, env, "TFRM_PRINCIPAL", marcas);
            const Rodada v =
                roda(QCoreApplication::applicationFilePath(), {QStringLiteral("--janela-vazia")}, env, "QMainWindow", marcas);
            std::printf("  programa %6.1f %6.1f %6.1f    janela vazia do Qt %6.1f %6.1f %6.1f\n", g.aplicacao, g.mostrada,
                        g.pintada, v.aplicacao, v.mostrada, v.pintada);
            std::fflush(stdout);
            programaMs.push_back(g.pintada);
            vaziaMs.push_back(v.pintada);
        }
        const Resumo g = resume(programaMs), v = resume(vaziaMs);
        std::printf("\n%-34s %8s %8s %8s\n", "", "melhor", "mediana", "pior");
        std::printf("%-34s %8.1f %8.1f %8.1f\n", "programa na demonstração", g.melhor, g.mediana, g.pior);
        std::printf("%-34s %8.1f %8.1f %8.1f\n", "janela vazia do Qt (base)", v.melhor, v.mediana, v.pior);
        std::printf("razão das medianas %.2f; limite do programa %.0f ms\n", g.mediana / v.mediana, kLimiteMs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
