// CRONEM: the monthly disbursement schedule, a twelfth of the budget of
// each unit and expense group.
#include "generators/common/arquivos/AM/CRONEM/CRONEM.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace CRONEM_ {

// Personnel (1) and debt interest (3) go only with an amount to disburse.
bool somenteComValor(const QString& grupo)
{
    const QString g = grupo.trimmed();
    return !g.isEmpty() && QStringLiteral("1, 3").contains(g);
}

} // namespace CRONEM_

void Escritores::GeraAM_CRONEM(TModuloGerador& dm)
{
    using CamposCds::campo;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // An empty unit court code is no code: the units' file registers that
    // unit under its body, "0" and unit, and so every file names it.
    dm.Abrir_Consulta(QStringLiteral("SELECT COALESCE(NULLIF(TRIM(tu.codtce), ''), SUBSTRING(a.codlo FROM 3 FOR 2) || "
                                     "'0' "
                                     "|| SUBSTRING(a.codlo FROM 5 FOR 2)) AS codunidade, a.grupo, "
                                     "SUM(a.dotac) / 12 AS valor "
                                     "FROM desorc a "
                                     "LEFT JOIN tabunidade tu ON tu.codlo = a.codlo AND tu.db = a.db "
                                     "WHERE a.empresa = :EMPRESA AND a.grupo <> '9'")
                          + dm.SQL_Da_Base(QStringLiteral("a")) + QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2"),
                      dm.CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString grupo = campo(dm.CdsAux, "GRUPO");
        const double mensal = Arredonda(dm.CdsAux.FieldByName(QStringLiteral("VALOR")).AsFloat(), 2);
        if (!(CRONEM_::somenteComValor(grupo) && mensal <= 0)) {
            dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                                + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                                + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux, "CODUNIDADE"))
                                + Formata_Campo(QStringLiteral("ST"), 1, grupo)
                                + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(mensal, 2)),
                            true);
            ++dm.Contador;
        }
        dm.Proximo_Registro();
    }
    // A file whose every row was left out still goes as an empty file.
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
