// The law lines the planning package's LPP and LDO share.
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

// Writes one line for each row left in CdsAux, which the caller must have opened, with the column
// names and log texts supplied by TLinhasLei. A blank law number, law date or publication date is
// logged, yet its line is still written. The alteration's fields are not checked, and their
// columns have fixed names.
void TModuloGerador::Gravar_Linhas_Lei(const TLinhasLei& l)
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
        // Moves CdsAux on; without it the loop would not end.
        Proximo_Registro();
    }
}
