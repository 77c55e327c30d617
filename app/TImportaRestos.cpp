#include "app/TImportaRestos.h"

#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TDataSetProvider.h"
#include "platform/db/TFDQuery.h"

namespace TImportaRestos_ {

const QString kDocumento = QStringLiteral("GAVRO_RESTOS.XML");

QString textoDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

bool tabelaDesconhecida(const std::exception& e)
{
    if (const auto* fb = dynamic_cast<const EFDDBEngineException*>(&e); fb && fb->isMissingTable())
        return true;
    return textoDe(e).contains(QLatin1String("Table unknown"));
}

// Table column <- document field.
struct Coluna {
    const char* tabela;
    const char* documento;
    enum Tipo { Texto, Inteiro, Valor } tipo;
};

const Coluna kColunas[] = {
    {"TIPO_REGISTRO", "TIPO_REGISTRO", Coluna::Texto},
    {"ENTIDADE", "ENTIDADE", Coluna::Inteiro},
    {"NRO_EMP_KWIM", "NRO_EMP_KWIM", Coluna::Inteiro},
    {"EXERCICIO_EMP", "EXERCICIO_EMP", Coluna::Inteiro},
    {"DATA_EMP", "DATA_EMP", Coluna::Texto},
    {"UNIDADE_TCE", "COD_UNIDADE", Coluna::Texto},
    {"UNIDADE_ORIGEM_TCE", "COD_UNIDADE_ORIG", Coluna::Texto},
    {"NRO_EMP_TCE", "NRO_EMP_SICOM", Coluna::Texto},
    {"DOTACAO_ORIGEM", "DOT_ORIG", Coluna::Texto},
    {"VALOR_ORIGEM_EMP", "VL_ORIG_EMP", Coluna::Valor},
    {"SALDO_ANT_PROC", "SALDO_ANT_PROC", Coluna::Valor},
    {"SALDO_ANT_NPROC", "SALDO_ANT_NPROC", Coluna::Valor},
    {"TIPODOC_CREDOR", "TIPODOC_CREDOR", Coluna::Texto},
    {"NRODOC_CREDOR", "NRODOC_CREDOR", Coluna::Texto},
};

void copiaLinha(const TClientDataSet& doc, TClientDataSet& tabela)
{
    tabela.FieldByName(QStringLiteral("ID")).setAsInteger(0);
    for (const Coluna& c : kColunas) {
        const TField& de = doc.FieldByName(QString::fromLatin1(c.documento));
        TField& para = tabela.FieldByName(QString::fromLatin1(c.tabela));
        switch (c.tipo) {
        case Coluna::Texto:
            para.setAsString(de.AsString());
            break;
        case Coluna::Inteiro:
            para.setAsInteger(de.AsInteger());
            break;
        case Coluna::Valor:
            // The column's own conversion rounds the document's amount to its scale.
            para.setValue(de.Value());
            break;
        }
    }
}

// Applies the new rows in one transaction; raises with the database's text
// when any row was refused, after rolling everything back.
void grava(TFDConnection& conexao, TClientDataSet& tabela)
{
    if (!conexao.InTransaction())
        conexao.StartTransaction();
    if (tabela.ApplyUpdates(0) > 0) {
        for (const auto& pendente : tabela.PendingChanges())
            if (const QString erro = tabela.ChangeError(pendente); !erro.isEmpty())
                throw EDatabaseError(erro);
        throw EDatabaseError(QString());
    }
    conexao.Commit();
}

} // namespace TImportaRestos_

void TImportaRestos::Importa(TDM& dm, bool baseAnterior)
{
    TFDConnection& conexao = baseAnterior ? dm.ConexaoAnt : dm.Conexao;
    try {
        TFDQuery sql(&conexao);
        sql.setSQL(QStringLiteral("SELECT * FROM TCE_RESTOS"));
        TDataSetProvider dspTabelaRestos(&sql);
        TClientDataSet tabela;
        tabela.setProvider(&dspTabelaRestos);
        tabela.Open();
        if (!tabela.IsEmpty() || !dm.XML_DB_EXISTE(TImportaRestos_::kDocumento, baseAnterior))
            return;
        TClientDataSet documento;
        dm.LOAD_XML_DB(documento, TImportaRestos_::kDocumento, baseAnterior);
        if (!documento.Active())
            return;
        // A row the table refuses stops the import: nothing is written, and
        // the message says which row and field.
        for (documento.First(); !documento.Eof(); documento.Next()) {
            tabela.Append();
            try {
                TImportaRestos_::copiaLinha(documento, tabela);
                tabela.Post();
            } catch (const Exception& e) {
                tabela.Cancel();
                throw Exception(QStringLiteral("Registro %1 do documento %2: %3")
                                    .arg(documento.RecNo())
                                    .arg(TImportaRestos_::kDocumento, e.Message()));
            }
        }
        if (tabela.ChangeCount() == 0)
            return;
        try {
            TImportaRestos_::grava(conexao, tabela);
        } catch (const std::exception& e) {
            if (conexao.InTransaction())
                conexao.Rollback();
            Mensagem_OK(QStringLiteral("Erro ao gravar os dados na tabela de configurações de Restos a Pagar!")
                            + Quebra_Linha() + TImportaRestos_::textoDe(e),
                        mtError);
        }
    } catch (const std::exception& e) {
        QString texto;
        if (TImportaRestos_::tabelaDesconhecida(e))
            texto = baseAnterior ? QStringLiteral("Erro ao importar XML de Restos a Pagar da Base Anterior! Verifique se "
                                                  "o TABDEF da base anterior está atualizado!")
                                 : QStringLiteral("Erro ao importar XML de Restos a Pagar! Verifique se o TABDEF está "
                                                  "atualizado!");
        else
            texto = (baseAnterior ? QStringLiteral("Erro ao importar XML de Restos a Pagar da Base Anterior para a tabela "
                                                   "de configuração de Restos a Pagar!")
                                  : QStringLiteral("Erro ao importar XML de Restos a Pagar para a tabela de configuração "
                                                   "de Restos a Pagar!"))
                    + Quebra_Linha() + TImportaRestos_::textoDe(e);
        Mensagem_OK(texto, mtError);
    }
}
