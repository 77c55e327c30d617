// The XML-document store: client datasets kept whole, as data packets, in
// table XMLFORFILES under a document name. Older versions kept the same
// documents as files in the year's data folder; such a file is taken over
// the first time its document is looked up.
#include "core/TDM.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

#include <QFile>
#include <QFileInfo>

namespace TDM_XML_ {

const QString kConsulta = QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO = :NOME");

// The document name: the file name of the path, without its folder, upper-cased.
QString chaveDocumento(const QString& arquivo)
{
    return Nome_Arquivo(arquivo).toUpper();
}

// The rows of one document name on one connection, opened at construction;
// edits go back to XMLFORFILES by key.
class ConsultaDocumento {
public:
    ConsultaDocumento(TFDConnection& conexao, const QString& chave) : m_sql(&conexao), m_provider(&m_sql)
    {
        m_sql.setSQL(kConsulta);
        m_sql.ParamByName(QStringLiteral("NOME")).setAsString(chave);
        m_provider.UpdateMode = TUpdateMode::upWhereKeyOnly;
        m_cds.setProvider(&m_provider);
        m_cds.Open();
    }

    TClientDataSet& cds() { return m_cds; }

    // Makes the document's row current, appending it when there is none.
    void editaOuInclui(const QString& chave)
    {
        if (m_cds.IsEmpty()) {
            m_cds.Append();
            m_cds.FieldByName(QStringLiteral("NOMEARQUIVO")).setAsString(chave);
        } else {
            m_cds.First();
            m_cds.Edit();
        }
    }

    // Writes the change in a transaction of the store's own when the caller
    // has none; a caller's transaction is left for the caller to end.
    bool grava()
    {
        TFDConnection& conexao = *m_sql.Connection();
        const bool propria = !conexao.InTransaction();
        try {
            if (propria)
                conexao.StartTransaction();
            const bool ok = m_cds.ApplyUpdates(-1) == 0;
            if (propria) {
                if (ok)
                    conexao.Commit();
                else
                    conexao.Rollback();
            }
            return ok;
        } catch (const std::exception&) {
            if (propria) {
                try {
                    conexao.Rollback();
                } catch (const std::exception&) {
                    // The connection is gone; the transaction went with it.
                }
            }
            return false;
        }
    }

private:
    TFDQuery m_sql;
    TDataSetProvider m_provider;
    TClientDataSet m_cds;
};

// A document still kept as a file at that path goes into the table, and the
// file is renamed so that it is not read again. The rename also happens when
// the table refused the document: the file then stays on disk under its new
// name.
void assumeArquivoLegado(TFDConnection& conexao, const QString& ARQUIVO)
{
    // Callers build the path from the data folder, which may be written with
    // backslashes; the file itself is reached through the local form.
    const QString local = Caminho_Local(ARQUIVO);
    const QFileInfo info(local);
    if (!info.isFile())
        return;
    QFile arquivo(local);
    if (!arquivo.open(QIODevice::ReadOnly))
        return; // left where it is; the next lookup tries again
    const QByteArray conteudo = arquivo.readAll();
    arquivo.close();

    const QString chave = chaveDocumento(ARQUIVO);
    ConsultaDocumento consulta(conexao, chave);
    consulta.editaOuInclui(chave);
    consulta.cds().FieldByName(QStringLiteral("ARQUIVO")).setAsBytes(conteudo);
    consulta.cds().Post();
    consulta.grava();

    const qsizetype barra = local.lastIndexOf(QLatin1Char('/'));
    const QString pasta = local.left(barra + 1);
    // An existing file of the new name stops the rename.
    QFile::rename(local, pasta + QStringLiteral("_IMPORTADO_") + info.fileName());
}

// The previous year's database on ConexaoAnt; false when it cannot be opened.
bool abreBaseAnterior(TDM& dm)
{
    try {
        const Variant mexer = dm.Conexao.ExecSQLScalar(QStringLiteral("select first 1 MEXER from CADCLI"));
        bool numero = false;
        const int ano = mexer.toString().trimmed().toInt(&numero);
        if (!numero)
            return false;
        return dm.AbreConexaoAnoAnterior(QString::number(ano - 1), QStringLiteral("1"), false);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace TDM_XML_

bool TDM::XML_DB_EXISTE(const QString& ARQUIVO, bool baseAnterior)
{
    TDM_XML_::assumeArquivoLegado(Conexao, ARQUIVO);
    if (baseAnterior && !TDM_XML_::abreBaseAnterior(*this))
        return false;
    // The name alone: whether the document is there needs no read of its data.
    const Variant nome = (baseAnterior ? ConexaoAnt : Conexao)
                             .ExecSQLScalar(QStringLiteral("select NOMEARQUIVO from XMLFORFILES where NOMEARQUIVO = :NOME"),
                                            {Variant(TDM_XML_::chaveDocumento(ARQUIVO))});
    return !nome.isNull() && !nome.toString().isEmpty();
}

void TDM::LOAD_XML_DB(TClientDataSet& CDS, const QString& ARQUIVO, bool baseAnterior)
{
    TDM_XML_::assumeArquivoLegado(Conexao, ARQUIVO);
    if (baseAnterior && !TDM_XML_::abreBaseAnterior(*this))
        return;
    const QString chave = TDM_XML_::chaveDocumento(ARQUIVO);
    QByteArray documento;
    {
        // Closed before the document is read, so that its bytes go once read.
        TDM_XML_::ConsultaDocumento consulta(baseAnterior ? ConexaoAnt : Conexao, chave);
        if (consulta.cds().IsEmpty())
            return;
        documento = consulta.cds().FieldByName(QStringLiteral("ARQUIVO")).AsBytes();
    }
    CDS.setXMLData(std::move(documento), chave);
}

bool TDM::SAVE_XML_DB(TClientDataSet& CDS, const QString& ARQUIVO, bool mostraMsg)
{
    // A closed dataset has no list to keep. An open one without records is
    // stored too: a list whose last row was deleted must stay empty.
    if (!CDS.Active())
        return false;
    CDS.MergeChangeLog();
    const QByteArray documento = CDS.XMLData(false);

    const QString chave = TDM_XML_::chaveDocumento(ARQUIVO);
    bool ok = false;
    try {
        TDM_XML_::ConsultaDocumento consulta(Conexao, chave);
        consulta.editaOuInclui(chave);
        consulta.cds().FieldByName(QStringLiteral("ARQUIVO")).setAsBytes(documento);
        consulta.cds().Post();
        ok = consulta.grava();
    } catch (const std::exception&) {
        ok = false;
    }
    if (mostraMsg) {
        if (ok)
            Mostra_Mensagem(QStringLiteral("Dados Salvos com Sucesso!"), mtInformation, {mbOK});
        else
            Mostra_Mensagem(QStringLiteral("Erro ao salvar os dados!"), mtError, {mbOK});
    }
    return ok;
}

bool TDM::XML_DB_DELETE(const QString& ARQUIVO)
{
    try {
        Conexao.ExecSQL(QStringLiteral("delete from XMLFORFILES where NOMEARQUIVO = :NOME"),
                        {Variant(TDM_XML_::chaveDocumento(ARQUIVO))});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
