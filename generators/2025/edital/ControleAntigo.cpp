// The older submission control of the procurement notices
// (GAVRO_CONTROLE_EDITAL), which a 2025 run without the new control reads:
// the submission's processes of a file, their counts and the registration
// type of their rows.
// Unlike 2026: 2026's runs always read the new control.
#include "generators/2025/TdmGERA2025.h"

namespace CONTROLE_ANTIGO_2025_ {

// The older control knows no environment: a row of the sequence counts in any.
const char* const kJuncao = "FROM GAVRO_CONTROLE_EDITAL ctrl "
                            "JOIN CADLIC lic ON lic.NUMLIC = ctrl.NUMLIC AND lic.DB = ctrl.DB "
                            "WHERE ctrl.NROSEQ_REMESSA = :NUMERO AND lic.EMPRESA = :EMPRESA "
                            "AND ctrl.ARQUIVO = :ARQUIVO ";

} // namespace CONTROLE_ANTIGO_2025_

bool TdmGERA2025::Controle_Edital_Antigo() const
{
    return !FUsarControleNovoEdital;
}

TModuloEdital::TControleContado TdmGERA2025::Controle_Contado() const
{
    if (!Controle_Edital_Antigo())
        return TModuloGerador::Controle_Contado();
    return {CONTROLE_ANTIGO_2025_::kJuncao, "ctrl.PACOTE", "lic.SEQUENCIAFASES_TCE", "lic", false};
}

void TdmGERA2025::Abrir_Controle_Edital(const QString& arquivo, const TControleAntigo& antigo)
{
    if (!Controle_Edital_Antigo()) {
        TModuloGerador::Abrir_Controle_Edital(arquivo, antigo);
        return;
    }
    // The older control's rows under the names the lookups use.
    TValores valores{{QStringLiteral("ARQUIVO"), Variant(arquivo)},
                     {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                     {QStringLiteral("NUMERO"), Variant(qint64(Numero_Remessa()))}};
    QString sql = QStringLiteral("SELECT CAST('N' AS VARCHAR(1)) AS REG_10, CAST(0 AS INTEGER) AS REG_11_COUNT, "
                                 "c.*, c.NUMLIC AS CADLIC_NUMLIC, c.CODPUBL AS PUBLICLIC_CODPUBL, "
                                 "c.NROSEQ_REMESSA AS REMESSA_NUMERO");
    if (antigo.fases)
        sql += QStringLiteral(", IIF(TRIM(COALESCE(CL.SEQUENCIAFASES_TCE, '')) = '', "
                              "'1 – Julgamento antes da habilitação', CL.SEQUENCIAFASES_TCE) "
                              "AS SEQUENCIAFASES_TCE");
    sql += QStringLiteral(" FROM GAVRO_CONTROLE_EDITAL c ");
    if (antigo.fases)
        sql += QStringLiteral("JOIN CADLIC CL ON CL.NUMLIC = c.NUMLIC AND CL.DB = c.DB ");
    sql += QStringLiteral("WHERE c.EMPRESA = :EMPRESA AND c.ARQUIVO = :ARQUIVO AND c.NROSEQ_REMESSA = :NUMERO ");
    if (antigo.doExercicio) {
        sql += QStringLiteral("AND EXTRACT(YEAR FROM c.DTPUB) = :EXERCICIO ");
        valores.push_back({QStringLiteral("EXERCICIO"), Variant(qint64(AnoAtu.trimmed().toInt()))});
    }
    Abrir_Consulta(sql + SQL_Da_Base(QStringLiteral("c")) + QStringLiteral(" ORDER BY c.NUMLIC, c.PACOTE, c.CODIGO"),
                   QControleEdital, valores);
}

// The row's own type, "1" for a first package sent again
// (REENVIO_PRIMEIRO_PCTE 'S') when `reenvio`; the user's forced type last.
QString TdmGERA2025::Tipo_Cadastro_Edital_Linha(const QString& doProcesso, bool reenvio)
{
    if (!Controle_Edital_Antigo())
        return TModuloGerador::Tipo_Cadastro_Edital_Linha(doProcesso, reenvio);
    QString tipo = doProcesso.trimmed();
    if (reenvio
        && QControleEdital.FieldByName(QStringLiteral("REENVIO_PRIMEIRO_PCTE")).AsString().trimmed().toUpper()
               == QLatin1String("S"))
        tipo = QStringLiteral("1");
    if (FForcarTipoCadastroEdital == 1 || FForcarTipoCadastroEdital == 2)
        tipo = QString::number(FForcarTipoCadastroEdital);
    return tipo;
}
