// Record 10 of RSP: this year's rows of the court's unpaid-commitment table
// from the entity's commitments of earlier exercises.
#include "lrf/TdmRestos.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"

namespace TdmRestos_Previa_ {

QString textoDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// The allocation of origin of the commitments of 2002 to 2012: the parts of
// the programme code without their points, then the nature's digits.
QString dotacaoOrigem(const QString& exercicio, const QString& cfpro, const QString& catec)
{
    if (exercicio < QLatin1String("2002") || exercicio > QLatin1String("2012") || exercicio.size() != 4)
        return QString();
    return cfpro.mid(0, 2) + cfpro.mid(3, 3) + cfpro.mid(7, 4) + cfpro.mid(12, 4) + Somente_Numeros(catec);
}

Decimal centavos(const TField& f)
{
    return f.IsNull() ? Decimal::fromInt(0).rescaled(2) : f.AsBCD().rescaled(2, RoundingMode::HalfAwayFromZero);
}

// Suspends the grids of both tables while the preview runs.
struct GradesSuspensas {
    TClientDataSet& a;
    TClientDataSet& b;
    GradesSuspensas(TClientDataSet& x, TClientDataSet& y) : a(x), b(y)
    {
        a.DisableControls();
        b.DisableControls();
    }
    ~GradesSuspensas()
    {
        a.EnableControls();
        b.EnableControls();
    }
};

} // namespace TdmRestos_Previa_

QString TdmRestos::sqlPrevia() const
{
    const QString filtro = Filtro_DB(QStringLiteral("D"), QStringLiteral("AND"));
    return QStringLiteral(
               "SELECT D.ANO_RESTO, D.NEMPG, D.DATAE, "
               "COALESCE(NULLIF(TRIM(U.CODTCE), ''), U.ORGAO || '0' || U.UNIDADE) AS UNIDADE, "
               "D.CFPRO_ANT, D.CATEC_ANT, "
               "CASE F.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 ELSE 3 END AS TIPODOC_CREDOR, "
               "CASE WHEN F.CODTIP IN ('01', '02') THEN F.INSMF ELSE CAST(F.CODIF AS VARCHAR(20)) END "
               "AS NRODOC_CREDOR, "
               "SUM(D.VAORIGINAL) AS VALOR_ORIGEM_EMP, "
               "SUM(CASE WHEN DD.RPROC = 'S' THEN D.VADEM ELSE 0 END) AS SALDO_ANT_PROC, "
               "SUM(CASE WHEN DD.RPROC = 'N' THEN D.VADEM ELSE 0 END) AS SALDO_ANT_NPROC "
               "FROM DESPES D "
               "JOIN DESDIS DD ON DD.FICHA = D.FICHA AND DD.DB IS NOT DISTINCT FROM D.DB "
               "JOIN DESFOR F ON F.CODIF = D.CODIF AND F.DB IS NOT DISTINCT FROM D.DB "
               "LEFT JOIN TABUNIDADE U ON U.CODLO = D.CODLO_ANT AND U.DB IS NOT DISTINCT FROM D.DB "
               "WHERE DD.BALCO LIKE '3211%' AND DD.EMPRESA = :EMPRESA AND D.VADEM > 0 ")
           + filtro
           + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2");
}

bool TdmRestos::atualizaVinculoRestos(QString& erro)
{
    // Matched by the source split's own commitment key, or by every column of
    // the commitment it was carried from.
    const QString casa = QStringLiteral(
        "(F.PKEMP = D.PKEMPR OR (F.NEMPG = D.NEMPG AND F.TPEM_RESTO = D.TPEM_RESTO AND F.ANO_RESTO = D.ANO_RESTO "
        "AND F.CODIF = D.CODIF AND F.VAORIGINAL = D.VAORIGINAL AND F.DATAE = D.DATAE "
        "AND F.CFPRO_ANT = D.CFPRO_ANT AND F.CATEC_ANT = D.CATEC_ANT)) AND F.DB IS NOT DISTINCT FROM D.DB");
    const QString sql =
        QStringLiteral("UPDATE DESPES D SET "
                       "D.VINGRUPO = (SELECT FIRST 1 F.VINGRUPO FROM FRESPA F WHERE F.VINGRUPO IS NOT NULL AND ")
        + casa
        + QStringLiteral(" ORDER BY F.PK_FRESPA), "
                         "D.VINCODIGO = (SELECT FIRST 1 F.VINCODIGO FROM FRESPA F WHERE F.VINCODIGO IS NOT NULL AND ")
        + casa
        + QStringLiteral(" ORDER BY F.PK_FRESPA) "
                         "WHERE EXISTS (SELECT 1 FROM FRESPA F WHERE F.NEMPG = D.NEMPG AND F.TPEM_RESTO = D.TPEM_RESTO "
                         "AND F.ANO_RESTO = D.ANO_RESTO AND F.CODIF = D.CODIF AND F.DATAE = D.DATAE "
                         "AND F.CATEC_ANT = D.CATEC_ANT AND F.CFPRO_ANT = D.CFPRO_ANT "
                         "AND F.DB IS NOT DISTINCT FROM D.DB) ")
        + Filtro_DB(QStringLiteral("D"), QStringLiteral("AND"));
    TFDConnection* c = Conexao();
    if (!c)
        return false;
    const bool propria = !c->InTransaction();
    try {
        if (propria)
            c->StartTransaction();
        c->ExecSQL(sql);
        if (propria)
            c->Commit();
        return true;
    } catch (const std::exception& e) {
        erro = TdmRestos_Previa_::textoDe(e);
        if (propria && c->InTransaction()) {
            try {
                c->Rollback();
            } catch (const std::exception&) {
                // The connection is gone; its transaction went with it.
            }
        }
        return false;
    }
}

bool TdmRestos::geraPrevia(const QString& empresa, int tamanhoEmp)
{
    using namespace TdmRestos_Previa_;
    LimparMsgs();
    if (empresa.trimmed().isEmpty()) {
        MsgErro = QStringLiteral("Informe a entidade!");
        ComponenteFocus = QStringLiteral("edEmpresa");
        return false;
    }
    bool numero = false;
    const int entidade = empresa.trimmed().toInt(&numero);
    if (!numero) {
        MsgErro = QStringLiteral("Informe a entidade!");
        ComponenteFocus = QStringLiteral("edEmpresa");
        return false;
    }
    if (!cdsRestos.Active())
        abreCdsRestos();
    // The rows the preview works on are the entity's, whatever the grid showed.
    filtraEntidade(empresa, false);

    GradesSuspensas suspensas(cdsRestos, cdsRestosAnt);
    struct Final {
        TClientDataSet& cds;
        ~Final()
        {
            cds.setIndexFieldNames(QString());
            cds.First();
        }
    } final{cdsRestos};

    if (Pergunta(PerguntaAlteracoesManuais(), mtConfirmation, mbYesNo, mbNo) == mrYes) {
        cdsRestos.First();
        while (!cdsRestos.IsEmpty())
            cdsRestos.Delete();
    }

    TFDQuery consulta(Conexao());
    consulta.setSQL(sqlPrevia());
    consulta.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(entidade);
    consulta.Open();
    if (consulta.IsEmpty()) {
        MsgErro = QStringLiteral("Não foram encontrados registros de Restos a Pagar para esta Entidade!");
        return false;
    }

    cdsRestos.setIndexFieldNames(QStringLiteral("ENTIDADE;NRO_EMP_KWIM;EXERCICIO_EMP;NRODOC_CREDOR"));
    const LoteDB lote(*this);
    const bool comAnterior = cdsRestosAnt.Active();
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        const int nempg = consulta.FieldByName(QStringLiteral("NEMPG")).AsInteger();
        const QDate data = consulta.FieldByName(QStringLiteral("DATAE")).AsDate();
        const int exercicio = consulta.FieldByName(QStringLiteral("ANO_RESTO")).AsInteger();
        const QString exercicioTexto = consulta.FieldByName(QStringLiteral("ANO_RESTO")).AsString();
        QString unidade = consulta.FieldByName(QStringLiteral("UNIDADE")).AsString();
        QString unidadeOrigem = unidade;
        QString numeroTCE = QString::number(nempg);
        if (comAnterior
            && cdsRestosAnt.Locate(QStringLiteral("NRO_EMP_KWIM;DATA_EMP"),
                                   std::vector<Variant>{Variant(qint64(nempg)), Variant(data)})) {
            unidade = cdsRestosAnt.FieldByName(QStringLiteral("UNIDADE_TCE")).AsString();
            unidadeOrigem = cdsRestosAnt.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).AsString();
            numeroTCE = cdsRestosAnt.FieldByName(QStringLiteral("NRO_EMP_TCE")).AsString();
        }
        const QString dotacao = dotacaoOrigem(exercicioTexto, consulta.FieldByName(QStringLiteral("CFPRO_ANT")).AsString(),
                                              consulta.FieldByName(QStringLiteral("CATEC_ANT")).AsString());
        const QString credor = Somente_Numeros(consulta.FieldByName(QStringLiteral("NRODOC_CREDOR")).AsString());

        // A value the row refuses cancels the row: the preview stops before
        // anything half filled can be saved.
        try {
            if (cdsRestos.FindKey({Variant(qint64(entidade)), Variant(qint64(nempg)), Variant(qint64(exercicio)),
                                   Variant(credor)})) {
                cdsRestos.Edit();
            } else {
                cdsRestos.Append();
                cdsRestos.FieldByName(QStringLiteral("TIPO_REGISTRO")).setAsString(QStringLiteral("10"));
                cdsRestos.FieldByName(QStringLiteral("ENTIDADE")).setAsInteger(entidade);
                cdsRestos.FieldByName(QStringLiteral("NRO_EMP_KWIM")).setAsInteger(nempg);
                cdsRestos.FieldByName(QStringLiteral("EXERCICIO_EMP")).setAsInteger(exercicio);
                cdsRestos.FieldByName(QStringLiteral("TIPODOC_CREDOR"))
                    .setAsString(consulta.FieldByName(QStringLiteral("TIPODOC_CREDOR")).AsString());
                cdsRestos.FieldByName(QStringLiteral("NRODOC_CREDOR")).setAsString(credor);
                cdsRestos.FieldByName(QStringLiteral("DATA_EMP")).setAsDate(data);
                cdsRestos.FieldByName(QStringLiteral("UNIDADE_TCE")).setAsString(unidade);
                cdsRestos.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).setAsString(unidadeOrigem);
                cdsRestos.FieldByName(QStringLiteral("DOTACAO_ORIGEM")).setAsString(dotacao);
            }
            cdsRestos.FieldByName(QStringLiteral("NRO_EMP_TCE")).setAsString(Completa_Zeros(numeroTCE, tamanhoEmp));
            for (const char* valor : {"VALOR_ORIGEM_EMP", "SALDO_ANT_PROC", "SALDO_ANT_NPROC"})
                cdsRestos.FieldByName(QString::fromLatin1(valor))
                    .setAsBCD(centavos(consulta.FieldByName(QString::fromLatin1(valor))));
            cdsRestos.Post();
        } catch (const Exception& e) {
            cdsRestos.Cancel();
            MsgErro = QStringLiteral("Empenho %1 de %2: %3").arg(nempg).arg(exercicioTexto, e.Message())
                      + Quebra_Linha()
                      + QStringLiteral("A prévia parou neste empenho; os empenhos anteriores a ele foram gerados.");
            return false;
        }
    }

    QString erro;
    if (!atualizaVinculoRestos(erro)) {
        // The rows above are in the grid; the commitments keep their links.
        MsgErro = QStringLiteral("A prévia foi gerada, mas o vínculo (VINGRUPO e VINCODIGO) dos empenhos não pôde "
                                 "ser atualizado; nenhum empenho foi alterado.")
                  + Quebra_Linha() + erro;
        return false;
    }
    Mostra_Mensagem(QStringLiteral("Dados gerados/atualizados com sucesso!"), mtInformation, {mbOK});
    return true;
}
