// IDERP of the layouts of three-character sources: in December, the
// exercise's commitments inscribed as payables (10) with their funding
// sources (11) and the cash per source (20); other months "99" only. The
// document's commitments and record 10 are the steps every year shares.
// Unlike the newer layouts: record 11 has no CO code and its source has three
// characters; the source of record 20 is the three-character one of the
// account details and of the commitments (FONCODIGO or FRC with VINGRUPO); a
// document stored before the availability was calculated is not logged.
#include "generators/common/arquivos/AM/IDERP/IDERPFonteTres.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"

#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>

namespace IDERP_FonteTres_ {

// Per entity and padded source pair, the cash of the bank accounts and the
// payables at the end of the exercise; summed per source of the entity.
void abrirCaixaPorFonte(TModuloGerador& dm)
{
    const QString caixa =
        QStringLiteral("SELECT c.empresa, LPAD(dd.foncodigo, 2, '0') AS codigo, "
                       "LPAD(dd.vingrupo, 3, '0') AS grupo, "
                       "SUM(b.saldo) AS saldo, CAST(0 AS NUMERIC(18, 4)) AS nprocessado, "
                       "CAST(0 AS NUMERIC(18, 4)) AS processado")
        + Escritores::Caixa_Bancos_Por_Detalhe_IDERP() + QStringLiteral("GROUP BY 1, 2, 3 ");
    const QString aPagar =
        QStringLiteral("SELECT dd.empresa, LPAD(COALESCE(d.frc, dd.foncodigo), 2, '0') AS codigo, "
                       "LPAD(d.vingrupo, 3, '0') AS grupo, "
                       "CAST(0 AS NUMERIC(18, 4)) AS saldo, "
                       "SUM(CASE WHEN dd.balco LIKE '3211%' THEN a.nprocessado ELSE 0 END) AS nprocessado, "
                       "SUM(CASE WHEN dd.balco LIKE '3211%' THEN a.processado ELSE 0 END) AS processado "
                       "FROM calcula_apagar(:FIM) a "
                       "JOIN despes d ON d.pkemp = a.pkemp ")
        + dm.SQL_Da_Base(QStringLiteral("d"))
        + QStringLiteral("JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db GROUP BY 1, 2, 3 ");
    dm.Abrir_Consulta(QStringLiteral("SELECT SUBSTRING(x.codigo FROM 2 FOR 1) || SUBSTRING(x.grupo FROM 2 FOR 2) "
                                     "AS codfontrecursos, SUM(x.saldo) AS vlcaixabruta, "
                                     "SUM(x.nprocessado + x.processado) AS vlrspexerciciosanteriores, "
                                     "SUM(x.saldo) - SUM(x.nprocessado + x.processado) AS vlsaldodispcaixa FROM (")
                          + caixa + QStringLiteral("UNION ALL ") + aPagar
                          + QStringLiteral(") x WHERE x.empresa = :EMPRESA GROUP BY 1 ORDER BY 1"),
                      dm.CdsAux2,
                      {{QStringLiteral("FIM"), Variant(QDate(dm.AnoAtu.toInt(), 12, 31))},
                       {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
}

} // namespace IDERP_FonteTres_

void Escritores::GeraAM_IDERP_Fonte_Tres(TModuloGerador& dm)
{
    using namespace IDERP_FonteTres_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    if (dm.mesAtu != QLatin1String("12")) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    Registros10e11_IDERP_Fonte_Tres(dm);
    abrirCaixaPorFonte(dm);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        ++dm.Contador;
        Registro20_IDERP_Fonte_Tres(dm, {"VLCAIXABRUTA", "VLRSPEXERCICIOSANTERIORES", "VLSALDODISPCAIXA"});
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
