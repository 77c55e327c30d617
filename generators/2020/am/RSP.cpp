// 4.27 RSP: the unpaid commitments of earlier exercises as the configuration
// document GAVRO_RESTOS.XML lists them: in January their opening balances
// (10) per funding source (11) and the creditor of those before 2013 (12);
// every month the movements of the month on them (20) with their source
// (21), through the shared walk.
// Unlike 2021: the list is the stored document, not TCE_RESTOS, and a missing
// one is warned of; a record 11's amount at issue is the sum of its source's
// rows; a movement of the month goes with fixed words ("NENHUMA", "DECRETO"
// and the commitment's date) in place of its own justification and act, so
// none of them is checked; a Fundeb source's movement goes without act; in
// January 2020 the balances of the sources the court withdrew move to their
// new source (a movement of type 1 on the old one and of type 4 on the new
// one, with its allocation and its creditor, 22).
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/RSP/RestosDocumento.h"

#include <QStringList>

namespace RSP_2020_ {

// The court's withdrawn sources whose balances move to a new one.
const char* const kGruposRetirados = "('048', '049', '050', '051', '052')";

// The Fundeb sources, whose movements go without act.
bool fonteFundeb(const QString& fonte)
{
    static const QStringList fontes{QStringLiteral("148"), QStringLiteral("149"), QStringLiteral("150"),
                                    QStringLiteral("151"), QStringLiteral("152"), QStringLiteral("248"),
                                    QStringLiteral("249"), QStringLiteral("250"), QStringLiteral("251"),
                                    QStringLiteral("252")};
    return fontes.contains(fonte);
}

// The year's parts, which January's run of 2020 takes and the row reads.
RestosDocumento::TAno valores()
{
    RestosDocumento::TAno a;
    const QString retirados = QString::fromLatin1(kGruposRetirados);
    // A balance of a withdrawn source counts under that source.
    a.grupoSaldos = QStringLiteral("COALESCE(f.vingrupo, d.vingrupo)");
    a.juncaoSaldos = QStringLiteral("LEFT JOIN frespa f ON f.pkemp = d.pkempr AND f.db = d.db AND f.vingrupo IN ")
                     + retirados + QLatin1Char(' ');
    // Each balance of a withdrawn source leaves it (1) and enters the
    // commitment's own source (4).
    auto parte = [&](const char* tipo, const QString& fonte) {
        return QStringLiteral("SELECT d.nempg AS nroempenho2, CAST(d.ano_resto AS INTEGER) AS exercicioempenho2, "
                              "d.datae AS dtempenho2, CASE WHEN dd.rproc = 'S' THEN 1 ELSE 2 END AS tiporestospagar, "
                              "CAST('")
               + QString::fromLatin1(tipo)
               + QStringLiteral("' AS VARCHAR(1)) AS tipomovimento, CAST(d.cfpro_ant AS VARCHAR(30)) AS cfpro_ant, "
                                "CAST(d.catec_ant AS VARCHAR(20)) AS catec_ant, d.codif, ")
               + RestosDocumento::SQL_Credor() + QStringLiteral(", ") + fonte
               + QStringLiteral(" AS codfonterecursos2, SUM(d.vadem) AS vlmovimentacao "
                                "FROM despes d "
                                "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                                "JOIN frespa f ON f.pkemp = d.pkempr AND f.db = d.db AND f.vingrupo IN ")
               + retirados
               + QStringLiteral(" LEFT JOIN desfor df ON df.codif = d.codif AND df.db = d.db "
                                "WHERE d.vadem > 0 AND dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA ")
               + TModuloGerador::SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
    };
    a.ajustes = parte("1", RestosDocumento::SQL_Fonte(QStringLiteral("d.frc"), QStringLiteral("f.vingrupo")))
                + QStringLiteral(" UNION ")
                + parte("4", RestosDocumento::SQL_Fonte(QStringLiteral("d.frc"), QStringLiteral("d.vingrupo")))
                + QStringLiteral(" ORDER BY 1, 5");
    a.justificativaAjuste =
        QStringLiteral("ADEQUAÇÃO DAS FONTES DE RECURSOS EXCLUÍDAS PELO GAVRO PARA NOVA FONTE/DR 159");
    return a;
}

RestosDocumento::TAno ano(TdmGera2020& dm)
{
    const bool janeiro = dm.mesAtu == QLatin1String("01") && dm.AnoAtu == QLatin1String("2020");
    RestosDocumento::TAno a = janeiro ? valores() : RestosDocumento::TAno();
    a.semAto = &fonteFundeb;
    return a;
}

std::vector<TRegraLida> Regras() { return RestosDocumento::Regras(valores()); }

} // namespace RSP_2020_

void TdmGera2020::GeraAM_RSP()
{
    RestosDocumento::Gerar(*this, RSP_2020_::ano(*this));
}
