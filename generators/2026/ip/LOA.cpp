// 4.04 LOA: the budget law of the exercise (record 10) and the supplementation
// it authorises (record 11), from the budget parameters.
// Records: registro10 (the law), registro11 (the authorised supplementation).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"

namespace LOA_ {

using CamposCds::campo;
using CamposCds::data;

void registro10(TdmGERA2026& dm)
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
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(dm.CdsAux, "DISCRIDESPLOA")),
                    true);
}

void registro11(TdmGERA2026& dm)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("ST"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(dm.CdsAux, "TIPOAUTORIZACAO"))
                        + Formata_Campo(QStringLiteral("VL2"), 6,
                                        Formata_Valor(dm.CdsAux.FieldByName(QStringLiteral("PERCE")).AsFloat(), 2)),
                    true);
}

} // namespace LOA_

void TdmGERA2026::GeraIP_LOA()
{
    if (!Abrir_Arquivo(QStringLiteral("4.04 LOA - Lei Orçamentária")))
        return;
    Abrir_Consulta(QStringLiteral("SELECT LEI, DTLEI, DTPUBLICACAO, "
                                  "CASE WHEN DOTACAO = 'E' THEN '1' ELSE '2' END AS DISCRIDESPLOA, "
                                  "'1' AS TIPOAUTORIZACAO, PERCE "
                                  "FROM PARAMORC"),
                   CdsAux);
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    // Only the first row counts; without one the checks fire and both
    // records still go out.
    LOA_::registro10(*this);
    LOA_::registro11(*this);
    Proximo_Registro();
    Fechar_Arquivo();
}
