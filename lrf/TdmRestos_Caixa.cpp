// The year-end inscription of unpaid commitments and its cash availability:
// the inscription and balance queries and the marking of the list.
#include "lrf/TdmRestos.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "lrf/DocumentoLRF.h"
#include "platform/base/Exception.h"

namespace TdmRestos_Caixa_ {

QString textoDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// `campo` left-padded with zeros to `n` characters when it is shorter.
QString completa(const QString& campo, int n)
{
    return QStringLiteral("IIF(CHAR_LENGTH(%1) < %2, LPAD(%1, %2, '0'), %1)").arg(campo).arg(n);
}

// The source before 2023: the second character of the source code and the
// second and third of the link group.
QString fonteAntiga(const QString& foncodigo, const QString& vingrupo, bool completaCampos)
{
    const QString codigo = completaCampos ? completa(foncodigo, 2) : foncodigo;
    const QString grupo = completaCampos ? completa(vingrupo, 3) : vingrupo;
    return QStringLiteral("SUBSTRING(%1 FROM 2 FOR 1) || SUBSTRING(%2 FROM 2 FOR 2)").arg(codigo, grupo);
}

QString fonteNova(const QString& alias)
{
    return QStringLiteral("%1.FONINDUSO || %1.FONGRUPO || %1.FONCODIGO").arg(alias);
}

QString detalhe(const QString& alias)
{
    return QStringLiteral("CAST(NULLIF(TRIM(%1.FONRO), '') AS INTEGER)").arg(alias);
}

// Restores the grid and the wait window however the calculation ends.
struct Calculo {
    TClientDataSet& lista;
    Calculo(TClientDataSet& l) : lista(l)
    {
        if (DM)
            DM->ShowCarregando(true, QStringLiteral("Calculando..."));
    }
    ~Calculo()
    {
        if (lista.ControlsDisabled())
            lista.EnableControls();
        if (DM)
            DM->ShowCarregando(false, QString());
    }
};

} // namespace TdmRestos_Caixa_

QString TdmRestos::sqlInscricao() const
{
    using namespace TdmRestos_Caixa_;
    const bool novo = apartirDe2023();
    const QString fonte = novo ? fonteNova(QStringLiteral("DD"))
                               : fonteAntiga(QStringLiteral("DD.FONCODIGO"), QStringLiteral("D.VINGRUPO"), false);
    const QString codco = novo ? detalhe(QStringLiteral("DD")) : QStringLiteral("CAST(NULL AS INTEGER)");
    const QString filtro = Filtro_DB(QStringLiteral("D"), QStringLiteral("AND"));
    auto parte = [&](const char* tipo, const char* condicao, const char* desconto) {
        return QStringLiteral("SELECT CAST('%1' AS VARCHAR(15)) AS TIPORESTO, DD.EMPRESA, "
                              "CAST(COALESCE(NULLIF(TRIM(U.CODTCE), ''), DD.ORGAO || '0' || DD.UNIDADE) AS VARCHAR(8)) "
                              "AS UNIDADE, C.NEMPG, D.DATAE, C.FICHA, CAST(%2 AS VARCHAR(7)) AS FONTERECURSO, "
                              "%3 AS CODCO, C.VADEM, C.VALIQ, C.VAPAG, C.APAGAR - C.%4 AS APAGAR "
                              "FROM CALCULA_APAGAR(:DTFIM) C "
                              "JOIN DESPES D ON D.PKEMP = C.PKEMP AND D.DB IS NOT DISTINCT FROM C.DB "
                              "JOIN DESDIS DD ON DD.PK_DESDIS = D.FK_DESDIS AND DD.DB IS NOT DISTINCT FROM D.DB "
                              "LEFT JOIN TABUNIDADE U ON U.PK_TABUNIDADE = DD.FK_TABUNIDADE "
                              "AND U.DB IS NOT DISTINCT FROM DD.DB "
                              "WHERE C.%5 <> 0 AND DD.EXTRA = 'N' AND D.TPEM IN ('OR', 'GL', 'ES', 'AD') "
                              "AND DD.EMPRESA = :EMPRESA ")
                   .arg(QString::fromLatin1(tipo), fonte, codco, QString::fromLatin1(desconto),
                        QString::fromLatin1(condicao))
               + filtro;
    };
    // UNION merges identical rows; processed before non-processed for the same commitment.
    return QStringLiteral("SELECT X.TIPORESTO, X.EMPRESA, X.UNIDADE, X.NEMPG, X.DATAE, X.FICHA, X.FONTERECURSO, "
                          "X.CODCO, X.VADEM, X.VALIQ, X.VAPAG, X.APAGAR FROM (")
           + parte("S", "PROCESSADO", "NPROCESSADO") + QStringLiteral(" UNION ")
           + parte("N", "NPROCESSADO", "PROCESSADO")
           + QStringLiteral(") X ORDER BY X.EMPRESA, X.FONTERECURSO, X.CODCO, X.DATAE, X.NEMPG, X.TIPORESTO DESC");
}

QString TdmRestos::sqlSaldos() const
{
    using namespace TdmRestos_Caixa_;
    const bool novo = apartirDe2023();
    const QString fonteConta =
        novo ? fonteNova(QStringLiteral("DD")) : fonteAntiga(QStringLiteral("DD.FONCODIGO"), QStringLiteral("DD.VINGRUPO"), true);
    const QString fonteExtra =
        novo ? fonteNova(QStringLiteral("E")) : fonteAntiga(QStringLiteral("E.FONCODIGO"), QStringLiteral("E.VINGRUPO"), true);
    const QString fonteEmpenho =
        novo ? fonteNova(QStringLiteral("DD")) : fonteAntiga(QStringLiteral("DD.FONCODIGO"), QStringLiteral("D.VINGRUPO"), true);
    auto codco = [&](const char* alias) {
        return novo ? QStringLiteral("COALESCE(%1, 0)").arg(detalhe(QString::fromLatin1(alias)))
                    : QStringLiteral("CAST(NULL AS INTEGER)");
    };
    return QStringLiteral("SELECT X.EMPRESA, CAST(X.FONTERECURSO AS VARCHAR(7)) AS FONTERECURSO, X.CODCO, "
                          "CAST(SUM(X.SALDO) AS NUMERIC(18, 4)) AS SALDO FROM (")
           // Cash of the bank accounts at the end of the exercise.
           + QStringLiteral("SELECT C.EMPRESA, %1 AS FONTERECURSO, %2 AS CODCO, "
                            "COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) AS SALDO "
                            "FROM ORDCAI O "
                            "JOIN DESCON C ON C.CONTA = O.CONTA AND C.DB IS NOT DISTINCT FROM O.DB "
                            "JOIN DESCON_DETALHE DD ON DD.CONTA = O.CONTA AND DD.CONTAD = O.CONTAD "
                            "AND DD.DB IS NOT DISTINCT FROM O.DB "
                            "WHERE O.DTLAN <= :DTFIM ")
                 .arg(fonteConta, codco("DD"))
           + Filtro_DB(QStringLiteral("O"), QStringLiteral("AND"))
           // Less what the extra-budget items hold to be returned or as financial assets.
           + QStringLiteral(" UNION ALL SELECT E.EMPRESA, %1, %2, -COALESCE(S.SALDO, 0) "
                            "FROM (SELECT DISTINCT X.EMPRESA, X.FICHA_EXTRA, X.DB FROM DESDIS X "
                            "WHERE X.FICHA_EXTRA IS NOT NULL ")
                 .arg(fonteExtra, codco("E"))
           + Filtro_DB(QStringLiteral("X"), QStringLiteral("AND"))
           + QStringLiteral(") F "
                            "JOIN EXTRA E ON E.EXTRA = F.FICHA_EXTRA AND E.EMPRESA = F.EMPRESA "
                            "AND E.DB IS NOT DISTINCT FROM F.DB "
                            "LEFT JOIN SALDO_EXTRA_DATA_FICHA(F.FICHA_EXTRA, F.EMPRESA, :DTINI, :DTFIM) S "
                            "ON S.DB IS NOT DISTINCT FROM E.DB "
                            "WHERE E.BALCO_TCE LIKE '2188%' OR E.BALCO_TCE LIKE '113%'")
           // Every source with unpaid commitments is listed, with 0 when its accounts give nothing.
           + QStringLiteral(" UNION ALL SELECT DD.EMPRESA, %1, %2, 0 "
                            "FROM CALCULA_APAGAR(:DTFIM) A "
                            "JOIN DESPES D ON D.PKEMP = A.PKEMP AND D.DB IS NOT DISTINCT FROM A.DB "
                            "JOIN DESDIS DD ON DD.PK_DESDIS = D.FK_DESDIS AND DD.DB IS NOT DISTINCT FROM D.DB ")
                 .arg(fonteEmpenho, codco("DD"))
           + Filtro_DB(QStringLiteral("D"), QStringLiteral("WHERE"))
           + QStringLiteral(") X GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
}

void TdmRestos::calculaDisponibCaixa(const QString& entidade)
{
    using namespace TdmRestos_Caixa_;
    bool numero = false;
    const int empresa = entidade.trimmed().toInt(&numero);
    if (entidade.trimmed().isEmpty() || !numero) {
        Mostra_Mensagem(QStringLiteral("Informe a entidade!!!"), mtInformation, {mbOK});
        return;
    }
    if (Pergunta(PerguntaAlteracoesManuais(), mtConfirmation, mbYesNo, mbNo) != mrYes)
        return;
    Calculo calculo(cdsInscricaoRP);
    try {
        if (!cdsInscricaoRP.Active())
            declaraInscricao();
        cdsInscricaoRP.CheckBrowseMode();
        cdsInscricaoRP.DisableControls();
        m_sincronizaSaldo = false;
        reabreSaldos();

        // The entity's rows of the inscription query, in its order.
        sqlInscricaoRP.setSQL(sqlInscricao());
        sqlInscricaoRP.ParamByName(QStringLiteral("DTFIM")).setAsDate(fimExercicio());
        sqlInscricaoRP.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
        sqlInscricaoRP.Open();
        struct FechaConsulta {
            TFDQuery& q;
            ~FechaConsulta() { q.Close(); }
        } fecha{sqlInscricaoRP};

        // Only this entity's rows are replaced and marked; the others stay as they were.
        const bool filtrada = cdsInscricaoRP.Filtered();
        cdsInscricaoRP.setFiltered(false);
        for (cdsInscricaoRP.First(); !cdsInscricaoRP.Eof();) {
            if (cdsInscricaoRP.FieldByName(QStringLiteral("EMPRESA")).AsInteger() == empresa
                && !cdsInscricaoRP.FieldByName(QStringLiteral("EMPRESA")).IsNull())
                cdsInscricaoRP.Delete();
            else
                cdsInscricaoRP.Next();
        }

        const bool novo = apartirDe2023();
        cdsSaldoBancario.setIndexFieldNames(novo ? QStringLiteral("EMPRESA;FONTERECURSO;CODCO")
                                                 : QStringLiteral("EMPRESA;FONTERECURSO"));
        TField& saldo = cdsSaldoBancario.FieldByName(QStringLiteral("SALDO"));
        TField& marca = cdsInscricaoRP.FieldByName(QStringLiteral("DISPCAIXA"));
        TField& aPagarLista = cdsInscricaoRP.FieldByName(QStringLiteral("APAGAR"));
        const Decimal zero = Decimal::fromInt(0);

        // Each query field that the list also has, in the list's field terms.
        std::vector<std::pair<TField*, const TField*>> pares;
        for (int i = 0; i < cdsInscricaoRP.Fields().Count(); ++i)
            if (const TField* o = sqlInscricaoRP.FindField(cdsInscricaoRP.Fields()[i].FieldName()))
                pares.emplace_back(&cdsInscricaoRP.Fields()[i], o);
        auto acrescenta = [&](const QString& disp, const Decimal& valor) {
            cdsInscricaoRP.Append();
            for (const auto& [d, o] : pares)
                if (!o->IsNull())
                    d->setValue(o->Value());
            marca.setAsString(disp);
            aPagarLista.setAsBCD(valor);
            cdsInscricaoRP.Post();
        };

        const TField& fEmpresa = sqlInscricaoRP.FieldByName(QStringLiteral("EMPRESA"));
        const TField& fFonte = sqlInscricaoRP.FieldByName(QStringLiteral("FONTERECURSO"));
        const TField& fCodco = sqlInscricaoRP.FieldByName(QStringLiteral("CODCO"));
        const TField& fAPagar = sqlInscricaoRP.FieldByName(QStringLiteral("APAGAR"));
        for (sqlInscricaoRP.First(); !sqlInscricaoRP.Eof(); sqlInscricaoRP.Next()) {
            // The list keeps two decimals of what is to be paid.
            const Decimal aPagar = fAPagar.AsBCD().rescaled(2, RoundingMode::HalfAwayFromZero);
            if (!localizaSaldo(fEmpresa.AsInteger(), fFonte.AsString(), fCodco.Value())
                || !(saldo.AsBCD() > zero)) {
                acrescenta(QStringLiteral("N"), aPagar);
                continue;
            }
            const Decimal disponivel = saldo.AsBCD();
            const Decimal comparado = novo ? disponivel.rescaled(2, RoundingMode::HalfAwayFromZero) : disponivel;
            if (aPagar <= comparado) {
                acrescenta(QStringLiteral("S"), aPagar);
                cdsSaldoBancario.Edit();
                saldo.setAsBCD(disponivel - aPagar);
                cdsSaldoBancario.Post();
                continue;
            }
            // The balance covers part of the row: the rest stays without availability.
            const Decimal coberto = disponivel.rescaled(2, RoundingMode::HalfAwayFromZero);
            acrescenta(QStringLiteral("N"), aPagar - coberto);
            acrescenta(QStringLiteral("S"), coberto);
            cdsSaldoBancario.Edit();
            saldo.setAsBCD(zero);
            cdsSaldoBancario.Post();
        }

        if (filtrada)
            cdsInscricaoRP.setFiltered(true);
        m_sincronizaSaldo = true;
        cdsSaldoBancario.setIndexFieldNames(QString());
        cdsInscricaoRP.setIndexFieldNames(QString());
        cdsInscricaoRP.EnableControls();
        cdsInscricaoRP.First();
        aposRolarInscricao();
    } catch (const std::exception& e) {
        if (cdsInscricaoRP.State() == TDataSetState::dsInsert || cdsInscricaoRP.State() == TDataSetState::dsEdit)
            cdsInscricaoRP.Cancel();
        if (!m_entidade.isEmpty() && !cdsInscricaoRP.Filtered() && cdsInscricaoRP.OnFilterRecord)
            cdsInscricaoRP.setFiltered(true);
        if (DM)
            DM->ShowCarregando(false, QString());
        Mostra_Mensagem(QStringLiteral("Ocorreu um erro!! ") + textoDe(e), mtWarning, {mbOK});
        return;
    }
    if (DM)
        DM->ShowCarregando(false, QString());
    Mostra_Mensagem(QStringLiteral("Calculado com sucesso!"), mtInformation, {mbOK});
}

void TdmRestos::atualizaSaldosBancarios()
{
    if (!cdsInscricaoRP.Active() || !cdsSaldoBancario.Active())
        return;
    TField& saldo = cdsSaldoBancario.FieldByName(QStringLiteral("SALDO"));
    for (cdsInscricaoRP.First(); !cdsInscricaoRP.Eof(); cdsInscricaoRP.Next()) {
        if (cdsInscricaoRP.FieldByName(QStringLiteral("DISPCAIXA")).AsString() != QLatin1String("S"))
            continue;
        if (!localizaSaldo(cdsInscricaoRP.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                           cdsInscricaoRP.FieldByName(QStringLiteral("FONTERECURSO")).AsString(),
                           cdsInscricaoRP.FieldByName(QStringLiteral("CODCO")).Value()))
            continue;
        cdsSaldoBancario.Edit();
        saldo.setAsBCD(saldo.AsBCD() - cdsInscricaoRP.FieldByName(QStringLiteral("APAGAR")).AsBCD());
        cdsSaldoBancario.Post();
    }
}
