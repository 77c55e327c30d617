#include "generators/common/TPosExecucao.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "generators/common/TMotorGerador.h"
#include "platform/zip/TCompressaoEmFluxo.h"
#include "platform/zip/TPacoteZip.h"

#include <QFile>

namespace TPosExecucao_ {

// The files deflated as they were written serve this run's package only.
struct TLimpaCompressoes {
    ~TLimpaCompressoes() { TCompressaoEmFluxo::Limpar(); }
};

} // namespace TPosExecucao_

TPosExecucao::TPosExecucao(TMotorGerador& motor, int tipo, const QString& empresa, bool semTravas)
    : m_motor(motor), m_tipo(tipo), m_empresa(empresa), m_semTravas(semTravas)
{
}

QString TPosExecucao::Definir_Arquivo_Zip(const QString& caminho)
{
    const qsizetype ponto = caminho.lastIndexOf(QLatin1Char('.'));
    const QString extensao = ponto < 0 ? QString() : caminho.mid(ponto);
    if (extensao.compare(QLatin1String(".zip"), Qt::CaseInsensitive) == 0)
        return caminho;
    return caminho + QStringLiteral(".zip");
}

bool TPosExecucao::zipar(const QString& pacote, const QStringList& arquivos, const QStringList& mascaras)
{
    return TPacoteZip::Criar(pacote, TPacoteZip::Entradas(arquivos, mascaras)) > 0;
}

QString TPosExecucao::gravarTravaMovimento()
{
    const TTravasAno& t = m_motor.perfil().travas;
    if (t.movimento == TTravaMovimento::Nenhuma || !t.tiposMovimento.count(m_tipo)
        || m_motor.mesAtu.startsWith(QLatin1String("13")) || !DM)
        return QString();
    const QDate data = QDate::fromString(m_motor.DataFIM, QStringLiteral("dd.MM.yyyy"));
    if (!data.isValid())
        return QString();
    // The client base in use: its row of CADCLI only, unless every row.
    QString sql = QStringLiteral("UPDATE CADCLI SET BLOQUEIO = :BLOQUEIO WHERE 1 = 1");
    if (t.movimento == TTravaMovimento::LinhaDaBase)
        sql += Filtro_DB(QString(), QStringLiteral("AND"));
    DM->Conexao.ExecSQL(sql, {Variant(data)});
    return QString(t.textoMovimento).replace(QLatin1String("{data}"), data.toString(QStringLiteral("dd/MM/yyyy")));
}

QString TPosExecucao::gravarTravaDiario()
{
    const TTravasAno& t = m_motor.perfil().travas;
    if (!t.tiposDiario.count(m_tipo))
        return QString();
    QString barras = m_motor.DataFIM;
    barras.replace(QLatin1Char('.'), QLatin1Char('/'));
    Atualiza_Trava(QStringLiteral("TDO"), m_empresa, barras);
    return QString(t.textoDiario).replace(QLatin1String("{data}"), barras);
}

QString TPosExecucao::gravarTravas()
{
    QString linhas;
    if (m_semTravas)
        return linhas;
    for (const auto grava : {&TPosExecucao::gravarTravaMovimento, &TPosExecucao::gravarTravaDiario}) {
        try {
            if (const QString linha = (this->*grava)(); !linha.isEmpty())
                linhas += m_motor.perfil().travas.juntorTravas + linha;
        } catch (...) {
            // A lock that cannot be written only shortens the success message.
        }
    }
    return linhas;
}

void TPosExecucao::removerArquivos()
{
    TClientDataSet& nomes = m_motor.CdsNomesArquivos;
    for (nomes.First(); !nomes.Eof(); nomes.Next())
        QFile::remove(nomes.FieldByName(QStringLiteral("Endereco")).AsString());
}

TPosExecucao::TResultado TPosExecucao::Executar()
{
    TResultado r;
    TMotorGerador& m = m_motor;
    const TMedicao medicao(m.medidor, IMedidorFases::TFase::Pacote);
    const TPosExecucao_::TLimpaCompressoes limpa;
    // A cancelled run wrote only part of its files: no package may look
    // complete and no lock may be moved.
    const bool cancelado = m.Fechar;
    const bool semPacote = m.Apenas_Log || m.arquivo_com_erro || cancelado;
    if (!semPacote) {
        // Only what this run wrote: loose files of earlier runs stay out.
        const QString pacote = Definir_Arquivo_Zip(m.PathCSV + m.ArqZIP + m.perfil().extensaoPacote);
        r.pacoteCriado = zipar(pacote, m.ArquivosExecucao, {QStringLiteral("*.CSV")});
        if (r.pacoteCriado)
            r.pacote = pacote;
        if (!m.ArqZipDOCS.trimmed().isEmpty()) {
            const QString documentos =
                Definir_Arquivo_Zip(m.PathDOCS + m.ArqZipDOCS + m.perfil().extensaoPacote);
            if (m.contadorDOCS > 0)
                r.documentosCriados =
                    zipar(documentos, m.DocumentosExecucao, {QStringLiteral("*.PDF"), QStringLiteral("*.XLSX")});
            // An older documents package of this name belongs to the
            // submission the new package has just replaced.
            if (r.pacoteCriado && !r.documentosCriados)
                QFile::remove(documentos);
        }
    }

    const int linhas = m.Total_Linhas();
    r.mostrarLog = true;
    if (cancelado) {
        r.selecionarLog = m.ErrosGeral > 0;
    } else if (m.ErrosGeral > 0) {
        r.mensagem = (m.Apenas_Log || m.arquivo_com_erro) ? QStringLiteral("Existem Erros!")
                                                           : QStringLiteral("Existem Arquivos Gerados com Erro!");
        r.selecionarLog = true;
        Mostra_Mensagem(r.mensagem, mtError, {mbOK});
    } else if (m.Apenas_Log) {
        r.mensagem = linhas == 0 ? QStringLiteral("Não existem advertências/erros!")
                                 : QStringLiteral("Existem Advertências!");
        Mostra_Mensagem(r.mensagem, linhas == 0 ? mtInformation : mtWarning, {mbOK});
    } else if (!r.pacoteCriado) {
        // Nothing was written: no package, so nothing to call a success.
        r.mensagem = QStringLiteral("Nenhum arquivo foi gerado; o pacote não foi criado.");
        Mostra_Mensagem(r.mensagem, mtWarning, {mbOK});
    } else if (linhas > 0) {
        r.mensagem = QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!");
        Mostra_Mensagem(r.mensagem, mtWarning, {mbOK});
    } else {
        // A lock only follows a package of this run's files.
        const QString linhaTrava = gravarTravas();
        r.travaGravada = !linhaTrava.isEmpty();
        r.mensagem = QStringLiteral("Arquivos Gerados com Sucesso!") + linhaTrava;
        Mostra_Mensagem(r.mensagem, mtInformation, {mbOK});
    }
    m.Salvar(TMotorGerador::Arquivo_Log());

    if (!m.Apenas_Log && (m.CheckBox_Marcado(m.tela.chkRemoverArq) || m.arquivo_com_erro)) {
        // The loose files go once they are in this run's package; an older
        // package of the name does not hold them.
        if (r.pacoteCriado || m.arquivo_com_erro)
            removerArquivos();
        else if (!cancelado && m.CdsNomesArquivos.RecordCount() > 0)
            Mostra_Mensagem(QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados "
                                           "manualmente"),
                            mtInformation, {mbOK});
    }
    return r;
}
