#include "registrations/TdmEmpRPPS.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "registrations/GravacaoCadastro.h"

namespace TdmEmpRPPS_ {

const QString kCampoTipo = QStringLiteral("TIPOEMP_RPPS");

} // namespace TdmEmpRPPS_

TdmEmpRPPS::TdmEmpRPPS()
{
    using namespace TdmEmpRPPS_;
    sqlEmpRPPS.setSQL(QStringLiteral("SELECT E.PKEMP FROM DESPES E WHERE 1 = 0"));
    dspEmpRPPS.setDataSet(&sqlEmpRPPS);
    dspEmpRPPS.AllowCommandText = true;
    // The key and the type as it was read: a type changed meanwhile by
    // someone else refuses the row.
    dspEmpRPPS.UpdateMode = TUpdateMode::upWhereChanged;
    dspEmpRPPS.OnGetTableName = [] { return QStringLiteral("DESPES"); };
    cdsEmpRPPS.setProvider(&dspEmpRPPS);
    cdsEmpRPPS.AfterOpen = [](TDataSet& ds) {
        for (const auto& f : ds.Fields()) {
            const bool tipo = f->FieldName().compare(kCampoTipo, Qt::CaseInsensitive) == 0;
            f->setReadOnly(!tipo);
            if (!tipo && f->FieldName().compare(QLatin1String("PKEMP"), Qt::CaseInsensitive) != 0)
                f->setProviderFlags({});
        }
        if (TField* f = ds.FindField(QStringLiteral("DATAE")))
            f->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        if (TField* f = ds.FindField(QStringLiteral("VADEM")))
            f->setDisplayFormat(QStringLiteral("#,0.00"));
    };
    cdsEmpRPPS.BeforePost = [](TDataSet& ds) {
        TField& f = ds.FieldByName(kCampoTipo);
        const QString texto = f.IsNull() ? QString() : f.AsString().trimmed();
        if (texto.isEmpty())
            return;
        bool ok = false;
        const int v = texto.left(1).toInt(&ok);
        if (!ok || (v != 1 && v != 2)) {
            Mostra_Mensagem(QStringLiteral("Valor Inválido! Informar 1 ou 2!"), mtInformation, {mbOK});
            throw EAbort();
        }
        f.setAsInteger(v);
    };
    cdsEmpRPPS.OnFilterRecord = [this](TDataSet& ds, bool& aceita) {
        aceita = !m_somenteVazios || ds.FieldByName(kCampoTipo).IsNull();
    };
    // A refused row is explained by the translator and stays pending.
    cdsEmpRPPS.OnReconcileError = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        Trata_Erro_BD(erro.Message());
        acao = TReconcileAction::raSkip;
    };
    registra(sqlEmpRPPS, QStringLiteral("sqlEmpRPPS"));
    registra(cdsEmpRPPS, QStringLiteral("cdsEmpRPPS"));
}

TdmEmpRPPS::~TdmEmpRPPS() = default;

QStringList TdmEmpRPPS::Naturezas(int exercicio)
{
    if (exercicio >= 2022)
        return {"3.1.90.01.01%", "3.1.90.01.02%", "3.1.90.03.01%", "3.1.90.03.02%", "3.1.90.91.02%",
                "3.1.90.91.03%", "3.1.90.92.01%", "3.1.90.92.03%", "3.1.90.94.03%", "3.1.90.94.13%"};
    if (exercicio == 2021)
        return {"3.1.90.01.01%", "3.1.90.01.02%", "3.1.90.03.01%", "3.1.90.03.02%",
                "3.1.90.91.02%", "3.1.90.91.03%", "3.1.90.92.02%", "3.1.90.92.03%",
                "3.1.91.91.02%", "3.1.91.91.03%", "3.1.91.92.02%", "3.1.91.92.03%"};
    return {"3.1.90.01.01", "3.1.90.01.02", "3.1.90.03.01", "3.1.90.03.02", "3.1.90.05.01", "3.1.90.05.02",
            "3.1.90.05.03", "3.1.90.91.02", "3.1.90.91.03", "3.1.90.92.01", "3.1.90.92.02", "3.1.90.92.03",
            "3.1.90.94.03", "3.1.91.91.02", "3.1.91.91.03", "3.1.91.92.01", "3.1.91.92.02", "3.1.91.92.03",
            "3.1.96.91.02", "3.1.96.91.03", "3.1.96.92.01", "3.1.96.92.02", "3.1.96.92.03", "3.1.96.94.03"};
}

void TdmEmpRPPS::iniciaForm()
{
    int exercicio = 0;
    if (DM) {
        if (!DM->CdsCliente.Active())
            DM->CdsCliente.Open();
        exercicio = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
    }
    const QStringList naturezas = Naturezas(exercicio);
    QStringList condicoes;
    for (int i = 0; i < naturezas.size(); ++i)
        condicoes << (naturezas[i].endsWith(QLatin1Char('%')) ? QStringLiteral("E.CATEC LIKE :N%1")
                                                               : QStringLiteral("E.CATEC = :N%1"))
                         .arg(i);
    const QString sql =
        QStringLiteral("SELECT E.PKEMP, T.EMPRESA, T.NOME, E.NEMPG, E.DATAE, E.CATEC, E.VADEM, E.TIPOEMP_RPPS "
                       "FROM DESPES E "
                       "JOIN DESDIS D ON D.FICHA = E.FICHA "
                       "JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA "
                       "WHERE D.EXTRA = 'N' AND E.TPEM IN ('OR', 'GL', 'ES', 'AD') AND E.VADEM <> 0 "
                       "AND (E.REFORCO IS NULL OR E.REFORCO <> 'S') AND T.TIPO = 8 AND (")
        + condicoes.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY E.NEMPG, E.DATAE");
    cdsEmpRPPS.Close();
    cdsEmpRPPS.setFiltered(false);
    cdsEmpRPPS.setCommandText(sql);
    for (int i = 0; i < naturezas.size(); ++i)
        cdsEmpRPPS.Params().ParamByName(QStringLiteral("N%1").arg(i)).setValue(Variant(naturezas[i]));
    cdsEmpRPPS.Open();
    filtraEmpenhos(true);
}

void TdmEmpRPPS::filtraEmpenhos(bool somenteVazios)
{
    m_somenteVazios = somenteVazios;
    cdsEmpRPPS.setFiltered(false);
    if (somenteVazios)
        cdsEmpRPPS.setFiltered(true);
}

bool TdmEmpRPPS::botaoSalvar()
{
    if (Pergunta(QStringLiteral("Confirma alterações?"), mtConfirmation, mbYesNo, mbYes) != mrYes)
        return false;
    TFDConnection& conexao = *Conexao();
    try {
        const auto posta = [this] {
            if (EmEdicao(cdsEmpRPPS))
                cdsEmpRPPS.Post();
        };
        if (!AplicaNumaTransacao(conexao, {&cdsEmpRPPS}, Erros, posta))
            return false;
    } catch (const std::exception& e) {
        Mostra_Mensagem(QStringLiteral("Erro ao salvar alterações!") + Quebra_Linha() + TextoDe(e), mtWarning, {mbOK});
        return false;
    }
    Mostra_Mensagem(QStringLiteral("Dados alterados com sucesso!"), mtInformation, {mbOK});
    return true;
}

void TdmEmpRPPS::botaoCancelar()
{
    if (Pergunta(QStringLiteral("Cancelar alterações?"), mtConfirmation, mbYesNo, mbYes) != mrYes)
        return;
    if (EmEdicao(cdsEmpRPPS))
        cdsEmpRPPS.Cancel();
    cdsEmpRPPS.CancelUpdates();
}

void TdmEmpRPPS::DefineTipo(TField& campo, const QString& texto)
{
    if (texto.isEmpty())
        campo.Clear();
    else
        campo.setAsString(texto.left(1));
}
