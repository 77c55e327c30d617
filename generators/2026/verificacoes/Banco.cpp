// The bank and cash checks the bank-accounts file runs: movements before
// an account's opening.
#include "generators/2026/TdmGERA2026.h"

#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

#include <QDate>
#include <initializer_list>

namespace Banco_ {

// The client base in use; -1 on a database of one client base, whose rows
// then need no filter.
int Base()
{
    return DM && DM->CadCli ? DM->CadCli->DB() : -1;
}

// " AND X.DB = :DB" for each alias, on a database of several client bases.
QString NaBase(std::initializer_list<const char*> aliases)
{
    if (Base() < 0)
        return QString();
    QString r;
    for (const char* a : aliases)
        r += QStringLiteral(" AND ") + QLatin1String(a) + QStringLiteral(".DB = :DB");
    return r;
}

void ComBase(TMotorGerador::TValores& v)
{
    if (Base() >= 0)
        v.emplace_back(QStringLiteral("DB"), Variant(qint64(Base())));
}

QDate Data(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(texto));
    return d;
}

} // namespace Banco_

void TdmGERA2026::Verificar_Data_Abertura_Conta(const QString& Entidade, const QString& DataInicio,
                                                const QString& DataFim)
{
    bool numero = false;
    const qint64 entidade = Entidade.trimmed().toLongLong(&numero);
    if (!numero)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Entidade));
    TValores valores = {{QStringLiteral("EMPRESA"), Variant(entidade)},
                        {QStringLiteral("INICIO"), Variant(Banco_::Data(DataInicio))},
                        {QStringLiteral("FIM"), Variant(Banco_::Data(DataFim))}};
    Banco_::ComBase(valores);

    // The court's movement type, first rule that holds.
    const QString A = QStringLiteral("COALESCE(DC.TIPOCONTABANCARIA_MA, 1)");
    const QString semTransf = QStringLiteral("COALESCE(E.NTRANSF, 0) = 0");
    const QString transf = QStringLiteral("COALESCE(E.NTRANSF, 0) <> 0 AND C.PK_ORDCRE IS NULL AND "
                                          "T.CONTAORIGEM <> T.CONTADESTINO");
    const QString fundeb = QStringLiteral("T.DEVOLUCAO_FUNDEB = 'S' AND TOD.VINGRUPO IN ('018', '019')");
    const QString receitaNove = QStringLiteral("D.CODRE LIKE '9%'");
    const QString tipo =
        QStringLiteral("CASE"
                       " WHEN E.CREDIT > 0 AND %S AND %A <> 2 AND D.CODRE NOT LIKE '9%' AND D.EXTRA = 'N' THEN '01'"
                       " WHEN E.CREDIT > 0 AND %S AND %A = 2 AND D.EXTRA = 'N' THEN '04'"
                       " WHEN E.CREDIT > 0 AND %T AND %F THEN '96'"
                       " WHEN E.CREDIT > 0 AND %T AND %A <> 2 AND COALESCE(AO.TIPOCONTABANCARIA_MA, 1) = 2 THEN '07'"
                       " WHEN E.CREDIT > 0 AND %T AND %A = 2 THEN '09'"
                       " WHEN E.CREDIT > 0 AND %T THEN '05'"
                       " WHEN (E.CREDIT > 0 OR E.DEBIT < 0) AND EMP.TIPO = 1 AND C.TRANSFENTIDADE IS NOT NULL THEN '12'"
                       " WHEN (E.CREDIT < 0 OR E.DEBIT > 0) AND EMP.TIPO = 1 AND C.TRANSFENTIDADE IS NOT NULL THEN '13'"
                       " WHEN E.CREDIT < 0 AND %S AND %N AND %A <> 2 AND D.EXTRA = 'N' THEN '02'"
                       " WHEN E.CREDIT > 0 AND %S AND %N AND %A <> 2 AND D.EXTRA = 'N' THEN '16'"
                       " WHEN E.CREDIT < 0 AND %S AND %N AND %A = 2 AND D.EXTRA = 'N' THEN '10'"
                       " WHEN E.CREDIT < 0 AND %S AND D.CODRE NOT LIKE '1325%' AND D.CODRE NOT LIKE '1326%'"
                       " AND D.CODRE NOT LIKE '1327%' AND D.CODRE NOT LIKE '1328%' AND D.EXTRA = 'N'"
                       " AND R.FICHADEDUZ IS NULL THEN '03'"
                       " WHEN E.DEBIT > 0 AND %T AND %F THEN '95'"
                       " WHEN E.DEBIT > 0 AND %T AND %A <> 2 AND COALESCE(AD.TIPOCONTABANCARIA_MA, 1) = 2 THEN '09'"
                       " WHEN E.DEBIT > 0 AND %T AND %A = 2 THEN '07'"
                       " WHEN E.DEBIT > 0 AND %T THEN '06'"
                       " WHEN (E.CHEQN IS NULL OR E.CHEQN <> 'DESCON') AND %S AND E.DEBIT > 0 THEN '08'"
                       " WHEN E.CREDIT > 0 AND %A = 2 AND DD.BALCO_TCE LIKE '114%' AND DD.ISF = 'P' THEN '19'"
                       " WHEN E.CREDIT < 0 AND %A = 2 AND DD.BALCO_TCE LIKE '114%' AND DD.ISF = 'P' THEN '20'"
                       " ELSE '99' END")
            .replace(QStringLiteral("%S"), semTransf)
            .replace(QStringLiteral("%T"), transf)
            .replace(QStringLiteral("%F"), fundeb)
            .replace(QStringLiteral("%N"), receitaNove)
            .replace(QStringLiteral("%A"), A);

    if (!DM->Conexao.Connected())
        DM->Conexao.Open();
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    q.setSQL(
        QStringLiteral("SELECT DISTINCT E.DATA, E.CONTA, E.CONTAD, DD.CONTADNUM, CAST(DC.DTLAN AS DATE) AS ABERTURA, "
                       "E.HISTO, ")
        + tipo
        + QStringLiteral(" AS TIPO, R.NLANC, E.ORDPG FROM LIVRO_CAIXA(:INICIO, :FIM) E "
                         "JOIN DESCON DC ON DC.CONTA = E.CONTA")
        + Banco_::NaBase({"DC"})
        + QStringLiteral(" LEFT JOIN DESCON_DETALHE DD ON DD.CONTA = E.CONTA AND DD.CONTAD = E.CONTAD")
        + Banco_::NaBase({"DD"}) + QStringLiteral(" LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = DC.EMPRESA")
        + Banco_::NaBase({"EMP"})
        + QStringLiteral(" LEFT JOIN ORDCRE C ON C.ORDCRE = E.ORDCRE AND C.CONTA = E.CONTA AND C.CONTAD = E.CONTAD")
        + Banco_::NaBase({"C"})
        + QStringLiteral(" LEFT JOIN RECEIT R ON R.ORDCRE = C.ORDCRE AND R.CONTA = E.CONTA AND R.CONTAD = E.CONTAD")
        + Banco_::NaBase({"R"}) + QStringLiteral(" LEFT JOIN RECDIS D ON D.FICHA = R.FICHA") + Banco_::NaBase({"D"})
        + QStringLiteral(" LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = E.NTRANSF") + Banco_::NaBase({"T"})
        + QStringLiteral(" LEFT JOIN DESCON_DETALHE TOD ON TOD.CONTA = T.CONTAORIGEM AND TOD.CONTAD = T.CONTADORIGEM")
        + Banco_::NaBase({"TOD"}) + QStringLiteral(" LEFT JOIN DESCON AO ON AO.CONTA = T.CONTAORIGEM")
        + Banco_::NaBase({"AO"}) + QStringLiteral(" LEFT JOIN DESCON AD ON AD.CONTA = T.CONTADESTINO")
        + Banco_::NaBase({"AD"})
        + QStringLiteral(" WHERE (COALESCE(E.DEBIT, 0) <> 0 OR COALESCE(E.CREDIT, 0) <> 0) AND DC.EMPRESA = :EMPRESA "
                         "AND COALESCE(DC.TIPOCONTABANCARIA_MA, 1) <> 0 AND CAST(DC.DTLAN AS DATE) >= :FIM")
        + Banco_::NaBase({"E"}) + QStringLiteral(" ORDER BY 1, 2, 3"));
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).setValue(valor);
    q.Open();
    const QString CR = Quebra_Linha();
    for (; !q.Eof(); q.Next()) {
        const auto campo = [&](const char* nome) { return q.FieldByName(QLatin1String(nome)).DisplayText(); };
        const QString codigo = campo("TIPO");
        QString referencia;
        if (!q.FieldByName(QStringLiteral("NLANC")).IsNull())
            referencia = QStringLiteral("NRO. LANÇAMENTO DA RECEITA: ") + campo("NLANC");
        else if (!q.FieldByName(QStringLiteral("ORDPG")).IsNull())
            referencia = QStringLiteral("NRO. ORDEM DE PAGAMENTO: ") + campo("ORDPG");
        Gravar_Log({QStringLiteral("MOVIMENTAÇÃO BANCÁRIA ANTERIOR À DATA DE ABERTURA"),
                    QStringLiteral("CONTA: ") + campo("CONTA") + QStringLiteral(", CONTA DETALHE: ") + campo("CONTAD")
                        + QStringLiteral(", NÚMERO DETALHE: ") + campo("CONTADNUM") + QStringLiteral(", ") + CR
                        + QStringLiteral("DATA DE ABERTURA DA CONTA: ") + campo("ABERTURA")
                        + QStringLiteral(", DATA DA MOVIMENTAÇÃO: ") + campo("DATA") + QStringLiteral(", ") + CR
                        + QStringLiteral("TIPO DA MOVIMENTAÇÃO: ") + codigo + QStringLiteral(" - ")
                        + Descricao_Tipo_Movimentacao(codigo) + QStringLiteral(", ") + CR
                        + QStringLiteral("DESCRIÇÃO DA MOVIMENTAÇÃO: ") + campo("HISTO") + CR + referencia,
                    QStringLiteral("VERIFICAR E CORRIGIR DATA DE ABERTURA DA CONTA"), false});
    }
    q.Close();
}

QString TdmGERA2026::Descricao_Tipo_Movimentacao(const QString& codigo)
{
    bool numero = false;
    const int c = codigo.trimmed().toInt(&numero);
    if (!numero)
        return QString();
    switch (c) {
    case 1: return QStringLiteral("Receita orçamentária arrecadada no mês");
    case 2: return QStringLiteral("Dedução de receita orçamentária");
    case 3: return QStringLiteral("Estorno de receita orçamentária");
    case 4: return QStringLiteral("Rendimentos de aplicações financeiras");
    case 5: return QStringLiteral("Transferência de outras contas bancárias para essa conta no mês");
    case 6: return QStringLiteral("Transferência dessa para outras contas bancárias no mês");
    case 7: return QStringLiteral("Resgate de Aplicação Financeira no mês");
    case 8: return QStringLiteral("Pagamentos efetuados no mês");
    case 9: return QStringLiteral("Aplicações Financeiras realizadas no mês");
    case 10: return QStringLiteral("Outros estornos realizados no mês");
    case 11: return QStringLiteral("Saques realizados no mês");
    case 12: return QStringLiteral("Transferência financeira recebida de outro órgão");
    case 13: return QStringLiteral("Transferência financeira para outro órgão");
    case 14: return QStringLiteral("Receita a classificar");
    case 15: return QStringLiteral("Receita orçamentária arrecadada em meses anteriores classificada no mês atual");
    case 16: return QStringLiteral("Estorno de dedução de receita orçamentária");
    case 17: return QStringLiteral("Estorno de pagamento");
    case 18: return QStringLiteral("Transferência da conta caixa para esta conta");
    case 95:
        return QStringLiteral("Devolução de recursos do Fundeb, recebidos em atraso, para outras contas bancárias "
                              "(Consulta GAVRO 1.047.710/2018)");
    case 96:
        return QStringLiteral("Recebimento de devolução da conta bancária do Fundeb para essa conta (Consulta GAVRO "
                              "1.047.710/2018)");
    case 97: return QStringLiteral("Ajuste da fonte de recurso do Fundeb (Consulta GAVRO 1.047.710/2018)");
    case 98: return QStringLiteral("Correção de fonte de recurso");
    case 99: return QStringLiteral("Outras movimentações realizadas no mês");
    default: return QString();
    }
}
