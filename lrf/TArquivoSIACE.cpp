/*
 * Writes CP1252 lines through a QSaveFile: construct, call grava per line, then fecha once to put
 * the file in place.
 */
#include "lrf/TArquivoSIACE.h"

#include "platform/base/Exception.h"
#include "platform/text/Codec.h"

#include <QFile>
#include <QSaveFile>

TArquivoSIACE::TArquivoSIACE(const QString& caminho) : m_caminho(caminho), m_arquivo(std::make_unique<QSaveFile>(caminho))
{
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw EInOutError(QStringLiteral("Não foi possível excluir o arquivo %1").arg(caminho));
    if (!m_arquivo->open(QIODevice::WriteOnly))
        throw EInOutError(QStringLiteral("Não foi possível criar o arquivo %1").arg(caminho));
}

TArquivoSIACE::~TArquivoSIACE()
{
    // After a successful commit the file is closed, so this cancels only a run that never reached
    // fecha.
    if (m_arquivo && m_arquivo->isOpen())
        m_arquivo->cancelWriting();
}

void TArquivoSIACE::grava(const QString& linha)
{
    QByteArray bytes = Codec::toCp1252(linha);
    bytes.append("\r\n", 2);
    // Flushing each line makes a full disk show up here, at the line concerned, and not only in
    // fecha.
    if (m_arquivo->write(bytes) != bytes.size() || !m_arquivo->flush())
        throw EInOutError(QStringLiteral("Erro ao gravar o arquivo %1").arg(m_caminho));
}

void TArquivoSIACE::fecha()
{
    if (!m_arquivo->commit())
        throw EInOutError(QStringLiteral("Erro ao gravar o arquivo %1").arg(m_caminho));
}
