// 4.03 LPP: the laws of the multi-year plan, each with the latest amending law.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"

void TdmGERA2026::GeraIP_LPP()
{
    if (!Abrir_Arquivo(QStringLiteral("4.03 LPP - Leis do PPA")))
        return;
    // One amending law for every line: the highest number of any year.
    Abrir_Consulta(QStringLiteral("SELECT A.LEI, A.DTLEI, A.DTPUB, ALT.LEI AS NROLEIALTERACAO, "
                                  "ALT.DTLEI AS DATALEIALTERACAO, ALT.DTPUB AS DATAPUBLEIALT "
                                  "FROM AUTORCAM A "
                                  "LEFT JOIN (SELECT FIRST 1 B.LEI, B.DTLEI, B.DTPUB FROM AUTORCAM B "
                                  "WHERE B.TIPOLEI = 'ALT' ORDER BY B.LEI DESC) ALT ON 1 = 1 "
                                  "WHERE A.TIPOLEI = 'PPA' "
                                  "ORDER BY A.CODIGO, A.DTLEI"),
                   CdsAux);
    Gravar_Linhas_Lei({"LEI", "DTLEI", "DTPUB", QStringLiteral("LEI DO PPA"), QStringLiteral("DATA DA LEI DO PPA "),
                       QStringLiteral("DATA DA LEI DA PUBLICAÇÃO DO PPA"),
                       QStringLiteral("INFORMAR EM: MÓDULO PPA - PPA - LEI DO PPA.")});
    Fechar_Arquivo();
}

void TdmGERA2026::Gravar_Linhas_Lei(const TLinhasLei& l)
{
    using CamposCds::campo;
    using CamposCds::data;
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    while (!CdsAux.Eof()) {
        const QString lei = campo(CdsAux, l.lei);
        const QString dataLei = data(CdsAux, l.data);
        const QString dataPub = data(CdsAux, l.publicacao);
        if (Texto_Em_Branco(lei))
            Gravar_Log({l.rotuloLei, naoInformado, l.conserto, false});
        if (Texto_Em_Branco(dataLei))
            Gravar_Log({l.rotuloData, naoInformado, l.conserto, false});
        if (Texto_Em_Branco(dataPub))
            Gravar_Log({l.rotuloPublicacao, naoInformado, l.conserto, false});
        Gravar_Linha(Formata_Campo(QStringLiteral("ST"), 6, lei) + Formata_Campo(QStringLiteral("DS"), 8, dataLei)
                         + Formata_Campo(QStringLiteral("DS"), 8, dataPub)
                         + Formata_Campo(QStringLiteral("ST"), 6, campo(CdsAux, "NROLEIALTERACAO"))
                         + Formata_Campo(QStringLiteral("DS"), 8, data(CdsAux, "DATALEIALTERACAO"))
                         + Formata_Campo(QStringLiteral("DS"), 8, data(CdsAux, "DATAPUBLEIALT")),
                     true);
        Proximo_Registro();
    }
}
