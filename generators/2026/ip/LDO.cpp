// 4.05 LDO: the budget guidelines laws, each with the latest amending law in
// force in the exercise.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"

void TdmGERA2026::GeraIP_LDO()
{
    using CamposCds::campo;
    using CamposCds::data;
    if (!Abrir_Arquivo(QStringLiteral("4.05 LDO - Lei de Diretrizes Orçamentárias")))
        return;
    Abrir_Consulta(QStringLiteral("SELECT SUBSTRING(A.LEI FROM 1 FOR 6) AS NROLDO, A.DTLEI AS DATALDO, "
                                  "A.DTPUB AS DATAPUBLDO, ALT.LEI AS NROLEIALTERACAO, "
                                  "ALT.DTLEI AS DATALEIALTERACAO, ALT.DTPUB AS DATAPUBLEIALT "
                                  "FROM AUTORCAM A "
                                  "LEFT JOIN (SELECT FIRST 1 B.LEI, B.DTLEI, B.DTPUB FROM AUTORCAM B "
                                  "WHERE B.TIPOLEI = 'ALT' AND EXTRACT(YEAR FROM B.DTVIG) = :ANO "
                                  "ORDER BY B.DTLEI DESC) ALT ON 1 = 1 "
                                  "WHERE A.TIPOLEI = 'LDO'"),
                   CdsAux, {{QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString conserto = QStringLiteral("INFORMAR EM: MÓDULO PPA - LDO - LEI DA LDO.");
    while (!CdsAux.Eof()) {
        const QString lei = campo(CdsAux, "NROLDO");
        const QString dataLei = data(CdsAux, "DATALDO");
        const QString dataPub = data(CdsAux, "DATAPUBLDO");
        if (Texto_Em_Branco(lei))
            Gravar_Log({QStringLiteral("LEI DA LDO"), naoInformado, conserto, false});
        if (Texto_Em_Branco(dataLei))
            Gravar_Log({QStringLiteral("DATA DA LEI DA LDO"), naoInformado, conserto, false});
        if (Texto_Em_Branco(dataPub))
            Gravar_Log({QStringLiteral("DATA DA LEI DE PUBLICAÇÃO DA LDO"), naoInformado, conserto, false});
        Gravar_Linha(Formata_Campo(QStringLiteral("ST"), 6, lei) + Formata_Campo(QStringLiteral("DS"), 8, dataLei)
                         + Formata_Campo(QStringLiteral("DS"), 8, dataPub)
                         + Formata_Campo(QStringLiteral("ST"), 6, campo(CdsAux, "NROLEIALTERACAO"))
                         + Formata_Campo(QStringLiteral("DS"), 8, data(CdsAux, "DATALEIALTERACAO"))
                         + Formata_Campo(QStringLiteral("DS"), 8, data(CdsAux, "DATAPUBLEIALT")),
                     true);
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
