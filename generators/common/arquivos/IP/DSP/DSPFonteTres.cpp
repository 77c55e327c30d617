// 4.09 DSP: the budget law's expenditure lines (record 10) with their split
// by funding source (record 11), renumbered before they are read. The
// funding source is the three-digit one (IN 3) and is logged when shorter
// than that; the file runs no check of the programmatic classification
// before it renumbers (the later layouts' seven-digit file does).
#include "generators/common/arquivos/IP/DSP/DSPFonteTres.h"
#include "generators/common/arquivos/IP/DSP/DSP.h"
#include "generators/common/arquivos/IP/DSP/EscritorDSP.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

namespace DSPFonteTres_ {

using EscritorDSP::TValores;

const EscritorDSP::TTabelas& Tabelas()
{
    using namespace EscritorDSP::Campos11;
    static const EscritorDSP::TTabelas t = {
        .registro10 = Escritores::TabelasDSP().registro10,
        .registro11 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = tipo},
                {.nome = "codDespesa", .tipo = u"ST", .tamanho = 15, .valor = codigo},
                {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = fonte},
                {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = valorFonte},
            },
    };
    return t;
}

} // namespace DSPFonteTres_

std::vector<TTabelaRegistro> Escritores::Tabelas_DSP_Fonte_Tres()
{
    return EscritorDSP::Descrever(DSPFonteTres_::Tabelas());
}

void Escritores::GeraIP_DSP_Fonte_Tres(TModuloGerador& dm)
{
    using namespace DSPFonteTres_;
    if (!dm.Abrir_Arquivo())
        return;
    EscritorDSP::Renumerar(dm);
    EscritorDSP::Abrir_Consultas(dm);
    const EscritorDSP::TTabelas& tabelas = Tabelas();
    const CamposCds::TLinhasPorChave fontes(dm.CdsAux1,
                                            [&dm] { return CamposCds::campo(dm.CdsAux1, "CODDESPESA1"); });
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        dm.Gravar_Linha(Formata_Registro(tabelas.registro10, TValores{dm}), true);
        for (const int recno : fontes.linhas(CamposCds::campo(dm.CdsAux, "CODDESPESA"))) {
            dm.CdsAux1.setRecNo(recno);
            // Logged, and still sent padded.
            if (CamposCds::campo(dm.CdsAux1, "CODFONTERECURSOS").size() < 3)
                dm.Gravar_Log({QStringLiteral("FONTE DE RECURSO"), QStringLiteral("O CODIGO INFORMADO É INVÁLIDO."),
                               QStringLiteral("INFORMAR EM: CONFIGURAÇÕES - FONTE DE RECURSOS."), false});
            dm.Gravar_Linha(Formata_Registro(tabelas.registro11, TValores{dm}), true);
        }
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
