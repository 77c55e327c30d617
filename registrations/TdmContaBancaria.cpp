#include "registrations/TdmContaBancaria.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "registrations/ConexaoAnterior.h"
#include "registrations/GravacaoCadastro.h"

#include <vector>

namespace TdmContaBancaria_ {

const QString kSucesso = QStringLiteral("Alteração Salva Com Sucesso!");
const QString kSemBaseAnterior = QStringLiteral("Não existe banco do exercicio anterior");

} // namespace TdmContaBancaria_

TdmContaBancaria::TdmContaBancaria()
{
    sqlDesCon.setSQL(QStringLiteral("select empresa, CODIGO_TCE, BANCO, AGENCIA, CONTA, CONTAC, BALCO, NOME_COMPLETO, "
                                    "BALCO_TCE, db, PK_DESCON from descon order by empresa, conta"));
    dspDesCon.setDataSet(&sqlDesCon);
    dspDesCon.UpdateMode = TUpdateMode::upWhereKeyOnly;
    dspDesCon.OnGetTableName = [] { return QStringLiteral("DESCON"); };
    cdsDesCon.setProvider(&dspDesCon);
    cdsDesCon.AfterOpen = [](TDataSet& ds) {
        for (const auto& f : ds.Fields()) {
            const QString n = f->FieldName().toUpper();
            f->setReadOnly(n != QLatin1String("CODIGO_TCE") && n != QLatin1String("DB")
                           && n != QLatin1String("PK_DESCON"));
        }
    };
    // A refused row is explained (the save then stores nothing).
    cdsDesCon.OnReconcileError = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        acao = TReconcileAction::raSkip;
    };

    sqldescon_ant.setSQL(
        QStringLiteral("select conta,empresa, CODIGO_TCE,contac from descon where CODIGO_TCE is not null "));
    dspdescon_ant.setDataSet(&sqldescon_ant);
    cdsDescon_ant.setProvider(&dspdescon_ant);

    registra(sqlDesCon, QStringLiteral("sqlDesCon"));
    registra(cdsDesCon, QStringLiteral("cdsDesCon"));
}

TdmContaBancaria::~TdmContaBancaria() = default;

void TdmContaBancaria::iniciaForm()
{
    if (!cdsDesCon.Active())
        cdsDesCon.Open();
}

bool TdmContaBancaria::salvar()
{
    using namespace TdmContaBancaria_;
    TFDConnection& conexao = *Conexao();
    try {
        if (EmEdicao(cdsDesCon))
            cdsDesCon.Post();
        // A refused row stores nothing: every change is back, pending, to be mended.
        if (!AplicaNumaTransacao(conexao, {&cdsDesCon}, Erros))
            return false;
    } catch (const std::exception& e) {
        DesfazTransacao(conexao);
        Mensagem_OK(TextoDe(e), mtError);
        return false;
    }
    Mostra_Mensagem(kSucesso, mtInformation, {mbOK});
    return true;
}

void TdmContaBancaria::importar(TClientDataSet& DataSet)
{
    using namespace TdmContaBancaria_;
    if (!AbreConexaoAnterior()) {
        Mostra_Mensagem(kSemBaseAnterior, mtInformation, {mbOK});
        return;
    }
    sqldescon_ant.setConnection(&DM->ConexaoAnt);
    cdsDescon_ant.Close();
    cdsDescon_ant.Open();
    cdsDescon_ant.setIndexFieldNames(QStringLiteral("EMPRESA;CONTA"));
    if (EmEdicao(DataSet))
        DataSet.Post();

    std::vector<TBookmark> linhas;
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next())
        linhas.push_back(DataSet.GetBookmark());
    for (const TBookmark& b : linhas) {
        DataSet.GotoBookmark(b);
        const std::vector<Variant> chave{DataSet.FieldByName(QStringLiteral("EMPRESA")).Value(),
                                         DataSet.FieldByName(QStringLiteral("CONTA")).Value()};
        if (!cdsDescon_ant.Locate(QStringLiteral("EMPRESA;CONTA"), chave))
            continue;
        if (DataSet.FieldByName(QStringLiteral("CONTAC")).AsString()
            != cdsDescon_ant.FieldByName(QStringLiteral("CONTAC")).AsString())
            continue;
        DataSet.Edit();
        DataSet.FieldByName(QStringLiteral("CODIGO_TCE"))
            .setValue(cdsDescon_ant.FieldByName(QStringLiteral("CODIGO_TCE")).Value());
        DataSet.Post();
    }
    cdsDescon_ant.setIndexFieldNames(QString());
    DataSet.First();
}
