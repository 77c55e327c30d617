// Records: Registro10 (the law), Registro11 (the authorised supplementation).
#include "generators/common/arquivos/IP/LOA/LOA.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace LOA {

using CamposCds::campo;
using CamposCds::data;

// Reads the law from CdsAux's current row, while the caller passes the appropriation level as a
// ready digit. Each of the three checks logs on its own, so one run reports every missing value,
// and none of them stops the line from being written.
void Registro10(TModuloGerador& dm, const QString& discriDespLOA)
{
    const QString lei = campo(dm.CdsAux, "LEI");
    const QString dataLei = data(dm.CdsAux, "DTLEI");
    const QString dataPub = data(dm.CdsAux, "DTPUBLICACAO");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString conserto = QStringLiteral("INFORMAR EM: MÓDULO ORÇAMENTO - PARAMETROS - ORÇAMENTÁRIO. ");
    if (Texto_Em_Branco(lei))
        dm.Gravar_Log({QStringLiteral("LEI DA LOA"), naoInformado, conserto, false});
    if (Texto_Em_Branco(dataLei))
        dm.Gravar_Log({QStringLiteral("DATA DA LOA"), naoInformado, conserto, false});
    if (Texto_Em_Branco(dataPub))
        dm.Gravar_Log({QStringLiteral("DATA DA LEI DE PUBLICAÇÃO DA LOA"), naoInformado, conserto, false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("ST"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 6, lei) + Formata_Campo(QStringLiteral("DS"), 8, dataLei)
                        + Formata_Campo(QStringLiteral("DS"), 8, dataPub)
                        + Formata_Campo(QStringLiteral("IN"), 1, discriDespLOA),
                    true);
}

// Takes PERCE from the same CdsAux row as record 10, so the cursor must not move between the two
// calls. The percentage is formatted with two decimals.
void Registro11(TModuloGerador& dm, const QString& tipoAutorizacao)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("ST"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("IN"), 1, tipoAutorizacao)
                        + Formata_Campo(QStringLiteral("VL2"), 6,
                                        Formata_Valor(dm.CdsAux.FieldByName(QStringLiteral("PERCE")).AsFloat(), 2)),
                    true);
}

} // namespace LOA

void Escritores::GeraIP_LOA(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    // DOTACAO 'E' gives level 1; anything else, null included, falls to 2. The kind of
    // authorisation is the constant 1 for this layout.
    dm.Abrir_Consulta(QStringLiteral("SELECT LEI, DTLEI, DTPUBLICACAO, "
                                     "CASE WHEN DOTACAO = 'E' THEN '1' ELSE '2' END AS DISCRIDESPLOA, "
                                     "'1' AS TIPOAUTORIZACAO, PERCE "
                                     "FROM PARAMORC"),
                      dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // Only the first row counts; without one the checks fire and both
    // records still go out.
    LOA::Registro10(dm, CamposCds::campo(dm.CdsAux, "DISCRIDESPLOA"));
    LOA::Registro11(dm, CamposCds::campo(dm.CdsAux, "TIPOAUTORIZACAO"));
    // Called once and only after both records, because record 11 still needs the row that record
    // 10 used; advancing earlier would pair the law with another row's percentage.
    dm.Proximo_Registro();
    dm.Fechar_Arquivo();
}
