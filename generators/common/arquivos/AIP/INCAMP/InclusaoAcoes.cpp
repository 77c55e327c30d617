/*
 * Writes each included action as a record 10 followed by its goals as records 12, from two queries
 * that are open together: the actions in CdsAux and the goals in CdsAux1. The field functions
 * receive no row; they read the current row of those datasets through TValoresAcao, so the walk
 * must place both before it formats a line. Gravar surrounds the walk with the opening, the
 * counter, the empty-file record and the closing, while Gravar_Acoes leaves all of these to its
 * caller.
 */
#include "generators/common/arquivos/AIP/INCAMP/InclusaoAcoes.h"

#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace InclusaoAcoes {

using CamposCds::campo;
using CamposCds::valor;

namespace Campos10 {
QString tipo(const TValoresAcao&) { return QStringLiteral("10"); }
// Constant, in step with record 12, whose idSubAcao has no value function.
QString subAcoes(const TValoresAcao&) { return QStringLiteral("2"); }
QString acao(const TValoresAcao& v) { return v.acao; }
// The cuts here repeat the field's width in the INCAMP table, so a selection that returns a longer
// text still fits.
QString descricao(const TValoresAcao& v) { return campo(v.dm.CdsAux, "DESCACAO").left(200); }
QString finalidade(const TValoresAcao& v) { return campo(v.dm.CdsAux, "FINALIDADEACAO").left(500); }
QString produto(const TValoresAcao& v) { return campo(v.dm.CdsAux, "PRODUTO"); }
QString unidadeMedida(const TValoresAcao& v) { return campo(v.dm.CdsAux, "UNIDADEMEDIDA").left(15); }
} // namespace Campos10

namespace Campos12 {
QString tipo(const TValoresAcao&) { return QStringLiteral("12"); }
QString orgao(const TValoresAcao& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresAcao& v) { return campo(v.dm.CdsAux1, "CODUNIDADESUB"); }
QString funcao(const TValoresAcao& v) { return campo(v.dm.CdsAux1, "CODFUNCAO"); }
QString subfuncao(const TValoresAcao& v) { return campo(v.dm.CdsAux1, "CODSUBFUNCAO"); }
// The program code is passed through Somente_Numeros, unlike the other codes of this record,
// before it goes into its four-character field.
QString programa(const TValoresAcao& v) { return Somente_Numeros(campo(v.dm.CdsAux1, "CODPROGRAMA")); }
// Both records take the code from TValoresAcao and not from their own dataset, so a goal carries
// the very text under which it was looked up.
QString acao(const TValoresAcao& v) { return v.acao; }
QString metas1(const TValoresAcao& v) { return valor(v.dm.CdsAux1, "METAS1ANO"); }
QString metas2(const TValoresAcao& v) { return valor(v.dm.CdsAux1, "METAS2ANO"); }
QString metas3(const TValoresAcao& v) { return valor(v.dm.CdsAux1, "METAS3ANO"); }
QString metas4(const TValoresAcao& v) { return valor(v.dm.CdsAux1, "METAS4ANO"); }
QString recursos1(const TValoresAcao& v) { return valor(v.dm.CdsAux1, "RECURSOS1ANO"); }
QString recursos2(const TValoresAcao& v) { return valor(v.dm.CdsAux1, "RECURSOS2ANO"); }
QString recursos3(const TValoresAcao& v) { return valor(v.dm.CdsAux1, "RECURSOS3ANO"); }
QString recursos4(const TValoresAcao& v) { return valor(v.dm.CdsAux1, "RECURSOS4ANO"); }
} // namespace Campos12

const TTabelaCampos<TValoresAcao>& Registro12()
{
    using namespace Campos12;
    // Built on the first call, so it is ready even when another file's static table asks for it
    // during the program's start.
    static const TTabelaCampos<TValoresAcao> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "codFuncao", .tipo = u"TF", .tamanho = 2, .valor = funcao},
        {.nome = "codSubFuncao", .tipo = u"TF", .tamanho = 3, .valor = subfuncao},
        {.nome = "codPrograma", .tipo = u"TF", .tamanho = 4, .valor = programa},
        {.nome = "idAcao", .tipo = u"TF", .tamanho = 4, .valor = acao},
        {.nome = "idSubAcao", .tipo = u"ST", .tamanho = 4},
        {.nome = "metas1Ano", .tipo = u"VL", .tamanho = 11, .valor = metas1},
        {.nome = "metas2Ano", .tipo = u"VL", .tamanho = 11, .valor = metas2},
        {.nome = "metas3Ano", .tipo = u"VL", .tamanho = 11, .valor = metas3},
        {.nome = "metas4Ano", .tipo = u"VL", .tamanho = 11, .valor = metas4},
        {.nome = "recursos1Ano", .tipo = u"VL", .tamanho = 14, .valor = recursos1},
        {.nome = "recursos2Ano", .tipo = u"VL", .tamanho = 14, .valor = recursos2},
        {.nome = "recursos3Ano", .tipo = u"VL", .tamanho = 14, .valor = recursos3},
        {.nome = "recursos4Ano", .tipo = u"VL", .tamanho = 14, .valor = recursos4},
    };
    return t;
}

std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    const QString incamp = QStringLiteral("INCAMP");
    // The leading :: names the global Descrever, which describes one record; this function joins
    // the two under the file's name.
    return {::Descrever(incamp, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(incamp, QStringLiteral("12"), tabelas.registro12)};
}

void Gravar(TModuloGerador& dm, const TSelecao& s)
{
    if (!dm.Abrir_Arquivo())
        return;
    // Gravar_Acoes only adds to the counter, so it must start from zero here: a count left by an
    // earlier file would keep the empty-file record from being written.
    dm.Contador = 0;
    dm.Verificar_Importacao_PPA();
    Gravar_Acoes(dm, s);
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

void Gravar_Acoes(TModuloGerador& dm, const TSelecao& s)
{
    // The same values are bound to both queries, so the two texts of a selection have to work with
    // one set of parameters.
    dm.Abrir_Consulta(s.acoes, dm.CdsAux, s.valores);
    dm.Abrir_Consulta(s.metas, dm.CdsAux1, s.valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // Groups the row numbers of CdsAux1 by action code once, before the walk, so that each action
    // finds its goals without a search through the dataset. The lambda reads the key from the
    // current row of CdsAux1, which must therefore be open by now.
    const CamposCds::TLinhasPorChave metasDaAcao(dm.CdsAux1, [&dm] { return campo(dm.CdsAux1, "IDACAO"); });
    while (!dm.CdsAux.Eof()) {
        const QString acao = campo(dm.CdsAux, "IDACAO");
        dm.Gravar_Linha(Formata_Registro(s.tabelas.registro10, TValoresAcao{dm, acao}), true);
        ++dm.Contador;
        // An action without goals gives no turn of this loop and keeps its record 10 alone. One
        // with goals in rows 4 and 5 writes one record 10 and two records 12, and Contador grows
        // by 3.
        for (const int linha : metasDaAcao.linhas(acao)) {
            // The Campos12 functions read whatever row CdsAux1 stands on, so it must be moved
            // before the line is formatted.
            dm.CdsAux1.setRecNo(linha);
            dm.Gravar_Linha(Formata_Registro(s.tabelas.registro12, TValoresAcao{dm, acao}), true);
            ++dm.Contador;
        }
        dm.Proximo_Registro();
    }
    // The goals are needed until the last action is written, so their dataset is closed only after
    // the walk.
    dm.CdsAux1.Close();
}

} // namespace InclusaoAcoes
