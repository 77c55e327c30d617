#include "generators/common/testkit/PacotesAnteriores.h"

#include "generators/common/motor/TPosExecucao.h"
#include "platform/testkit/ZipLido.h"
#include "platform/zip/TPacoteZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace PacotesAnteriores {

void Grava(const QString& caminho, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << caminho.toStdString();
}

void Pacote(const QString& pacote, const TConteudo& conteudo, const char* comentario)
{
    QDir().mkpath(QFileInfo(pacote).absolutePath());
    QTemporaryDir pasta;
    QList<TPacoteZip::TEntrada> entradas;
    for (const auto& [nome, bytes] : conteudo) {
        Grava(pasta.filePath(nome), bytes);
        entradas.append({nome, pasta.filePath(nome)});
    }
    const int n = comentario ? TPacoteZip::Criar(pacote, entradas, {}, comentario) : TPacoteZip::Criar(pacote, entradas);
    if (n != int(conteudo.size()))
        ADD_FAILURE() << pacote.toStdString();
}

TConteudo Pasta(const QString& pasta)
{
    TConteudo r;
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir.filePath(nome));
        r[nome] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    return r;
}

TPacotes Iniciar(TModuloGerador& dm, int tipo)
{
    dm.EscritaDaExecucao = true;
    dm.Definir_Pacote(tipo, {{QStringLiteral("municipio"), QStringLiteral("01338")},
                             {QStringLiteral("codMunicipio"), QStringLiteral("01338")},
                             {QStringLiteral("orgao"), QStringLiteral("02")},
                             {QStringLiteral("mes"), dm.mesAtu},
                             {QStringLiteral("ano"), dm.AnoAtu}});
    dm.Iniciar_Arquivos_Execucao();
    const QString ext = dm.perfil().extensaoPacote;
    return {TPosExecucao::Definir_Arquivo_Zip(dm.PathCSV + dm.ArqZIP + ext),
            TPosExecucao::Definir_Arquivo_Zip(dm.PathDOCS + dm.ArqZipDOCS + ext)};
}

TFim Concluir(TModuloGerador& dm, int tipo, const TPacotes& p, const QString& remessa)
{
    const TPosExecucao::TResultado r = TPosExecucao(dm, tipo, remessa).Executar();
    TFim fim;
    fim.pacoteCriado = r.pacoteCriado;
    fim.documentosCriados = r.documentosCriados;
    fim.pacote = ZipLido::Conteudo(p.pacote);
    fim.documentos = ZipLido::Conteudo(p.documentos);
    fim.pasta = Pasta(dm.PathDOCS);
    fim.pasta.erase(QFileInfo(p.documentos).fileName());
    return fim;
}

void Documentos(TModuloGerador& dm, const TPacotes& p, const TConteudo& conteudo, const char* comentario)
{
    Pacote(p.documentos, conteudo, comentario);
    for (const auto& [nome, bytes] : conteudo)
        Grava(dm.PathDOCS + nome, bytes);
}

bool TModuloSobrePacotes::Escreve(const TCasoMes& caso)
{
    auto& dm = dynamic_cast<TModuloGerador&>(m_m->Motor());
    const TPacotes p = Iniciar(dm, m_tipo);
    m_antes(dm, p);
    const bool escreveu = m_m->Escreve(caso);
    m_fim = Concluir(dm, m_tipo, p, QStringLiteral("1"));
    return escreveu;
}

} // namespace PacotesAnteriores
