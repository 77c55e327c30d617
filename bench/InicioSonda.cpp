// Loaded into the program by the start-up bench (LD_PRELOAD): notes on the
// monotonic clock when the application object is made, when the window of
// the class GAVRO_SONDA_CLASSE is shown and when its first paint has reached
// the screen, writes the three times to GAVRO_SONDA_ARQUIVO and ends the
// program the way closing it does. Nothing of the program is changed.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <ctime>

namespace InicioSonda_ {

qint64 agora()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

class Sonda : public QObject {
public:
    explicit Sonda(QObject* dono) : QObject(dono), m_aplicacao(agora()), m_classe(qgetenv("GAVRO_SONDA_CLASSE")) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (m_pintada || (e->type() != QEvent::Show && e->type() != QEvent::Paint) || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || m_classe != w->metaObject()->className())
            return false;
        if (e->type() == QEvent::Show) {
            if (!m_mostrada)
                m_mostrada = agora();
            return false;
        }
        // The paint of the window and its children ends with the flush to
        // the screen; the next turn of the loop comes after it.
        m_pintada = true;
        QTimer::singleShot(0, this, [this] {
            QFile f(QString::fromLocal8Bit(qgetenv("GAVRO_SONDA_ARQUIVO")));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(QByteArray::number(m_aplicacao) + ' ' + QByteArray::number(m_mostrada) + ' '
                        + QByteArray::number(agora()) + '\n');
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    qint64 m_aplicacao;
    qint64 m_mostrada = 0;
    bool m_pintada = false;
    QByteArray m_classe;
};

void instala()
{
    QCoreApplication::instance()->installEventFilter(new Sonda(QCoreApplication::instance()));
}

// The macro pastes the function's name into its own: registered from inside the namespace.
Q_COREAPP_STARTUP_FUNCTION(instala)

} // namespace InicioSonda_
