#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace InclusaoAcoes {

using CamposCds::campo;
using CamposCds::valor;

// The action: the current row of CdsAux.
void registro10(TModuloGerador& dm, const QString& acao, int larguraUnidade)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("TF"), 1, QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("TF"), 4, acao)
                        + Formata_Campo(QStringLiteral("ST"), 200, campo(dm.CdsAux, "DESCACAO").left(200))
                        + Formata_Campo(QStringLiteral("ST"), 500, campo(dm.CdsAux, "FINALIDADEACAO").left(500))
                        + Formata_Campo(QStringLiteral("ST"), 50, campo(dm.CdsAux, "PRODUTO"))
                        + Formata_Campo(QStringLiteral("ST"), larguraUnidade,
                                        campo(dm.CdsAux, "UNIDADEMEDIDA").left(15)),
                    true);
    ++dm.Contador;
}

// One group of the action's goals: the current row of CdsAux1.
void registro12(TModuloGerador& dm, const QString& acao)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux1, "CODUNIDADESUB"))
                        + Formata_Campo(QStringLiteral("TF"), 2, campo(dm.CdsAux1, "CODFUNCAO"))
                        + Formata_Campo(QStringLiteral("TF"), 3, campo(dm.CdsAux1, "CODSUBFUNCAO"))
                        + Formata_Campo(QStringLiteral("TF"), 4, Somente_Numeros(campo(dm.CdsAux1, "CODPROGRAMA")))
                        + Formata_Campo(QStringLiteral("TF"), 4, acao)
                        + Formata_Campo(QStringLiteral("ST"), 4, QString())
                        + Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, "METAS1ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, "METAS2ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, "METAS3ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 11, valor(dm.CdsAux1, "METAS4ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "RECURSOS1ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "RECURSOS2ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "RECURSOS3ANO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(dm.CdsAux1, "RECURSOS4ANO")),
                    true);
    ++dm.Contador;
}

void Gravar(TModuloGerador& dm, const TSelecao& s)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    dm.Verificar_Importacao_PPA();
    dm.Abrir_Consulta(s.acoes, dm.CdsAux, s.valores);
    dm.Abrir_Consulta(s.metas, dm.CdsAux1, s.valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    const CamposCds::TLinhasPorChave metasDaAcao(dm.CdsAux1, [&dm] { return campo(dm.CdsAux1, "IDACAO"); });
    while (!dm.CdsAux.Eof()) {
        const QString acao = campo(dm.CdsAux, "IDACAO");
        registro10(dm, acao, s.larguraUnidade);
        for (const int linha : metasDaAcao.linhas(acao)) {
            dm.CdsAux1.setRecNo(linha);
            registro12(dm, acao);
        }
        dm.Proximo_Registro();
    }
    dm.CdsAux1.Close();
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace InclusaoAcoes
