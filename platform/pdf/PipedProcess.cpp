#include "platform/pdf/PipedProcess.h"

#include <QCoreApplication>
#include <QProcess>

namespace PipedProcess_ {
void drain(QProcess& p, qsizetype chunkSize, const std::function<void(QByteArrayView)>& onChunk)
{
    while (p.bytesAvailable() > 0) {
        const QByteArray chunk = p.read(chunkSize);
        if (chunk.isEmpty())
            break;
        onChunk(chunk);
    }
}
} // namespace PipedProcess_

bool RunPipedProcess(const PipedProcessRun& run, const std::function<void(QByteArrayView)>& onChunk)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(run.workingDirectory);
    p.setProgram(run.program);
    p.setArguments(run.arguments);
    p.start(QIODevice::ReadWrite);
    if (!p.waitForStarted())
        return false;
    if (!run.input.isEmpty())
        p.write(run.input);
    p.closeWriteChannel();

    const qsizetype chunk = run.chunkSize > 0 ? run.chunkSize : 2400;
    while (p.state() != QProcess::NotRunning) {
        // A program that closed its output but still runs is waited for in
        // the same steps, so the loop never spins.
        if (!p.waitForReadyRead(run.pollMilliseconds) && p.state() != QProcess::NotRunning)
            p.waitForFinished(run.pollMilliseconds);
        PipedProcess_::drain(p, chunk, onChunk);
        QCoreApplication::processEvents();
    }
    p.waitForFinished(-1);
    PipedProcess_::drain(p, chunk, onChunk);
    return true;
}
