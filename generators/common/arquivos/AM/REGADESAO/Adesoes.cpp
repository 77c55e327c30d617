/*
 * Writes the month's adhesions to price registers, each as a record 10 followed by its lots,
 * items, quotes and winners, and after them all the discounts. Abrir_Selecoes fills CdsAux to
 * CdsAux6 and must run before Escrever, whose Gravador indexes the detail rows by the adhesion's
 * key and then walks CdsAux. What differs between years (field tables, key, process identity, rule
 * of the responsible) comes in through TAno. The SQL pieces are put together by the caller, and
 * their column names are those the records read here.
 */
#include "generators/common/arquivos/AM/REGADESAO/Adesoes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"

namespace Adesoes_ {

using CamposCds::campo;
using CamposCds::data;
using Adesoes::TTabela;
using Adesoes::TValores;

// The adhesion itself, the only record with the registration kind and the `fixo` field. The
// 12-character layout is derived from these tables by field name, so renaming "fixo" or
// "nroProcessoAdesao" would silently change what Tabelas_Processo12 gives.
const TTabela& k10()
{
    // Static because Tabelas_Processo16 hands out the table's address; the same holds for the
    // tables below.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoCadastro>},
        {.nome = "fixo", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::fixo>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "dtAbertura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::abertura>},
        {.nome = "nomeOrgaoGerenciador", .tipo = u"ST", .tamanho = 100, .valor = Membro<&TValores::orgaoGerenciador>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioLicitacao>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::processoLicitatorio>},
        {.nome = "codModalidadeLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::modalidade>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TValores::nroEdital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicioEdital>},
        {.nome = "dtAtaRegPreco", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataAta>},
        {.nome = "dtValidade", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataValidade>},
        {.nome = "naturezaProcedimentoAdesao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::natureza>},
        {.nome = "dtPublicacaoAvisoIntencao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataPublicacao>},
        {.nome = "objetoAdesao", .tipo = u"ST", .tamanho = 500, .valor = Membro<&TValores::objeto>},
        {.nome = "cpfResponsavel", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TValores::cpf>},
        {.nome = "descontoTabela", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::desconto>},
        {.nome = "processoPorLote", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::porLote>},
    };
    return t;
}

// A lot and its description. Fields 1 to 5 here and in the tables below are those Gravador::Inicio
// fills, whatever the record.
const TTabela& k11()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "dscLote", .tipo = u"ST", .tamanho = 250, .valor = Membro<&TValores::dscLote>},
    };
    return t;
}

// The item and its number within the process; the lot is not told here but in record 13.
const TTabela& k12()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "nroItem", .tipo = u"ST", .tamanho = 5, .valor = Membro<&TValores::nroItem>},
    };
    return t;
}

// Ties an item to its lot, with no data of its own beyond the two codes.
const TTabela& k13()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
    };
    return t;
}

// Price and quantity use the same members as record 15, but detalhes fills them here with the
// database's text and there with values already formatted to four places.
const TTabela& k14()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "dtCotacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataCotacao>},
        {.nome = "vlCotPrecosUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
    };
    return t;
}

// From this record on the body is "ST", where records 10 to 14 have it as "TF"; the two are not
// interchangeable.
const TTabela& k15()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "vlPrecoUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::preco>},
        {.nome = "quantidadeLicitada", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidade>},
        {.nome = "quantidadeAderida", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&TValores::quantidadeAderida>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
    };
    return t;
}

// The percentage is a "VL" of 6, and registro20 gives it with two decimals, not the four of prices
// and quantities.
const TTabela& k20()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "nroProcessoAdesao", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::nroProcesso>},
        {.nome = "exercicioAdesao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TValores::codItem>},
        {.nome = "percentual", .tipo = u"VL", .tamanho = 6, .valor = Membro<&TValores::percentual>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
    };
    return t;
}

QString Valor4(TClientDataSet& cds, const char* coluna)
{
    return Formata_Valor(cds.FieldByName(QLatin1StringView(coluna)).AsFloat(), 4);
}

// The managing body's process number: what comes before its first "/"; the
// whole text when it has none or starts with it.
QString Processo_Licitatorio(const QString& proclic)
{
    // "123/2023" gives "123" and "123" stays as it is; "/2023" has nothing before the slash, so
    // the whole text is kept rather than an empty number.
    const QString antes = proclic.section(QLatin1Char('/'), 0, 0);
    return antes.isEmpty() ? proclic : antes;
}

void Nao_Informado(TModuloGerador& dm, const QString& valor, const char* legenda)
{
    // A blank value is only logged under its legend; the caller writes the record all the same.
    if (Texto_Em_Branco(valor))
        dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString(), false});
}

// The state of one writing of the file: the details indexed once by adhesion, and the current
// adhesion's key and responsible. registro10 sets those two and detalhes reads them, so for each
// process registro10 goes first. It holds references to the module and the year's TAno, which must
// outlive it.
struct Gravador {
    Gravador(TModuloGerador& modulo, const Adesoes::TAno& a)
        : dm(modulo), ano(a), t(a.tabelas), lotes(Por_Adesao(modulo.CdsAux1)), itens(Por_Adesao(modulo.CdsAux2)),
          itensLote(Por_Adesao(modulo.CdsAux3)), cotacoes(Por_Adesao(modulo.CdsAux4)),
          vencedores(Por_Adesao(modulo.CdsAux5))
    {
    }

    TModuloGerador& dm;
    const Adesoes::TAno& ano;
    const Adesoes::TTabelas& t;
    // Members are initialised in the order they are declared, and Por_Adesao reads `ano`; these
    // indexes must therefore stay below it.
    const CamposCds::TLinhasPorChave lotes, itens, itensLote, cotacoes, vencedores;
    // Key of the adhesion being written, as `ano.chave` gives it for the current row of CdsAux.
    QString chave;
    // Body and unit of the current adhesion, repeated on each of its detail records.
    TModuloGerador::TResponsavelEdital r;

    CamposCds::TLinhasPorChave Por_Adesao(TClientDataSet& cds) const
    {
        // Detail rows are keyed by the very function registro10 applies to CdsAux, so every detail
        // selection must bring the columns that function reads, written the same way. A row whose
        // key differs from its process's is never reached.
        return CamposCds::TLinhasPorChave(cds, [&cds, this] { return ano.chave(cds); });
    }
    // Fields 1 to 5 of records 11 to 20: the type, the body and unit given
    // and the row's own adhesion number and exercise.
    static TValores Inicio(const char* registro, const TModuloGerador::TResponsavelEdital& r, TClientDataSet& cds)
    {
        // The members not named here keep their defaults, and each record then sets its own.
        // Record 10 starts from this too.
        return {.registro = QLatin1String(registro),
                .orgao = r.orgao,
                .unidade = r.unidade,
                .nroProcesso = campo(cds, "NROPROCESSOADESAO"),
                .exercicio = campo(cds, "EXERCICIOADESAO")};
    }
    // Writes and counts one detail line. `item` is the row whose CADPRO joins the list of items
    // sent, or null for records that are not about one purchased item row.
    void linha(const TTabela& tabela, const TValores& v, TClientDataSet* item)
    {
        dm.Gravar_Linha(Formata_Registro(tabela, v), true);
        ++dm.Contador;
        // The cast to a reference throws std::bad_cast when the module is not a TListasRemessa; it
        // is tried only when there is an item. The selections of records 12 to 15 must therefore
        // bring CADPRO.
        if (item)
            dynamic_cast<TListasRemessa&>(dm).listaItensRemessa.append(campo(*item, "CADPRO"));
    }
    // Every row of the process in `cds`, positioned in turn for `grava`.
    template <class F>
    void cada(TClientDataSet& cds, const CamposCds::TLinhasPorChave& linhas, F grava)
    {
        // Visits only the rows indexed under the current key. It moves the cursor of `cds`, which
        // is one of the detail sets and never CdsAux, so the walk in Escrever keeps its place.
        for (const int n : linhas.linhas(chave)) {
            cds.setRecNo(n);
            grava(cds);
        }
    }
    void registro10();
    void detalhes();
    void registro20();
};

void Gravador::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    // Key and responsible are taken before anything is written, since the record's own start and
    // all the details depend on them.
    chave = ano.chave(cds);
    r = ano.regra(dm, cds);
    TValores v = Inicio("10", r, cds);
    // A missing responsible is reported with the place to fill it in, but the record still goes
    // out with an empty document.
    if (campo(cds, "NROCPFRESPONSAVEL").isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Responsável pela Adesão a Registro de Preço"),
                       QStringLiteral("Não informado para processo: ") + v.nroProcesso + QLatin1Char('/') + v.exercicio,
                       QStringLiteral("Informar em: Módulo Gerador > Compras/Licitação > Resp.Licitação > fase 01."),
                       false});
    v.tipoCadastro = campo(cds, "TIPOCADASTRO");
    // The same for every adhesion; the tables of the 12-character layout have no field for it.
    v.fixo = QStringLiteral("2");
    v.abertura = data(cds, "DATAABERTURAPROC");
    v.orgaoGerenciador = campo(cds, "NOMEORGAOGERENCIADOR");
    v.exercicioLicitacao = campo(cds, "EXERCICIOLICITACAO");
    v.processoLicitatorio = Processo_Licitatorio(campo(cds, "PROCLIC_ORGAO_CARONA"));
    // Differs from the number above only when the text opens with the slash: "/2023" gives an
    // empty text here and "/2023" there.
    v.processoAteBarra = campo(cds, "PROCLIC_ORGAO_CARONA").section(QLatin1Char('/'), 0, 0);
    // The text must begin with "PREGÃO", in capitals and accented, to give "2"; any other
    // modality, or none, gives "1".
    v.modalidade = campo(cds, "LICIT").startsWith(u"PREGÃO") ? QStringLiteral("2") : QStringLiteral("1");
    v.nroEdital = Extrai_Numeros(campo(cds, "NROEDITAL"));
    v.exercicioEdital = campo(cds, "EXERCICIOEDITAL");
    v.dataAta = data(cds, "DATAATAREGPRECO");
    v.dataValidade = data(cds, "DATAVALIDADE");
    v.natureza = QStringLiteral("1");
    v.dataPublicacao = data(cds, "DTPUBLICACAOAVISOINTENC");
    v.objeto = campo(cds, "OBJETOADESAO");
    v.cpf = Extrai_Numeros(campo(cds, "NROCPFRESPONSAVEL"));
    v.desconto = campo(cds, "DESCONTOTABELA");
    // Of the three texts Colunas_Adesoes can give, only 'LOTE' becomes "1"; 'GLOBAL' and 'ITEM'
    // both become "2". The trim drops any blanks that pad the shorter texts.
    v.porLote = campo(cds, "PROCESSOPORLOTE").trimmed() == QLatin1String("LOTE") ? QStringLiteral("1") : QStringLiteral("2");
    // Written directly and not through linha, so it is not counted here: Escrever adds one for it.
    dm.Gravar_Linha(Formata_Registro(*t.registro10, v), true);
}

// Records 11 to 15 of the current process.
void Gravador::detalhes()
{
    // Each block takes the rows of this adhesion from its own set, CdsAux1 for record 11 up to
    // CdsAux5 for record 15, and uses the body and unit settled by registro10. A set with no row
    // for the key adds no line.
    cada(dm.CdsAux1, lotes, [this](TClientDataSet& cds) {
        TValores v = Inicio("11", r, cds);
        v.lote = campo(cds, "NROLOTE");
        v.dscLote = campo(cds, "DSCLOTE");
        // Logged with the process and the lot so that it can be found; the line is still written
        // with the blank description.
        if (Texto_Em_Branco(v.dscLote))
            dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DO LOTE"),
                           QStringLiteral("NÃO INFORMADO. Processo de Adesão: ") + v.nroProcesso
                               + QStringLiteral(". Lote: ") + v.lote,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> LOTES"), false});
        // A lot is not an item, so nothing is added to the list of items sent.
        linha(*t.registro11, v, nullptr);
    });
    cada(dm.CdsAux2, itens, [this](TClientDataSet& cds) {
        TValores v = Inicio("12", r, cds);
        // Only the digits of the item's code are sent; records 13, 14, 15 and 20 do the same, so
        // that an item has one code throughout the file.
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        v.nroItem = campo(cds, "NROITEM");
        linha(*t.registro12, v, &cds);
    });
    cada(dm.CdsAux3, itensLote, [this](TClientDataSet& cds) {
        TValores v = Inicio("13", r, cds);
        v.lote = campo(cds, "NROLOTE");
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        // The same purchase item may be added to the list again here, after record 12 and before
        // records 14 and 15: linha appends without looking for repeats.
        linha(*t.registro13, v, &cds);
    });
    cada(dm.CdsAux4, cotacoes, [this](TClientDataSet& cds) {
        TValores v = Inicio("14", r, cds);
        v.lote = campo(cds, "NROLOTE");
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        v.dataCotacao = data(cds, "DTCOTACAO");
        // As the database gives them: the field's own format rounds them.
        v.preco = campo(cds, "PRECOUNI");
        v.quantidade = campo(cds, "QUANTIDADE");
        linha(*t.registro14, v, &cds);
    });
    cada(dm.CdsAux5, vencedores, [this](TClientDataSet& cds) {
        TValores v = Inicio("15", r, cds);
        v.lote = campo(cds, "NROLOTE");
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        // Unlike the quote's, the winner's price and quantities are read as numbers and brought to
        // four decimals before the table formats them.
        v.preco = Valor4(cds, "PRECOUNITARIO");
        v.quantidade = Valor4(cds, "QUANTIDADELICITADA");
        v.quantidadeAderida = Valor4(cds, "QUANTIDADEADERIDA");
        v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
        v.documento = Somente_Numeros(campo(cds, "NRODOCUMENTO"));
        // The five checks come before the line is written but do not stop it; they only leave a
        // log entry for each blank field.
        Nao_Informado(dm, v.nroProcesso, "(15) NÚMERO DO PROCESSO DE ADESÃO");
        Nao_Informado(dm, v.exercicio, "(15) EXERCÍCIO DO PROCESSO DE ADESÃO");
        Nao_Informado(dm, v.codItem, "(15) CÓDIGO DO ITEM");
        Nao_Informado(dm, v.tipoDocumento, "(15) TIPO DO DOCUMENTO DO VENCEDOR");
        Nao_Informado(dm, v.documento, "(15) NÚMERO DO DOCUMENTO DO VENCEDOR");
        linha(*t.registro15, v, &cds);
    });
}

// The discounts of every adhesion of the month, each row with its own body
// and unit.
void Gravador::registro20()
{
    // The discounts are not indexed by adhesion: this set is walked whole, once, so it needs
    // neither the current key nor the responsible left by the last process.
    TClientDataSet& cds = dm.CdsAux6;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        // The rule is asked again for each row, so the discount selection must bring the columns
        // it reads, as CdsAux does for record 10.
        const TModuloGerador::TResponsavelEdital d = ano.regra(dm, cds);
        TValores v = Inicio("20", d, cds);
        v.lote = campo(cds, "NROLOTE");
        v.codItem = Somente_Numeros(campo(cds, "CODITEM"));
        v.percentual = Formata_Valor(cds.FieldByName(QStringLiteral("PERCDESCONTO")).AsFloat(), 2);
        v.tipoDocumento = campo(cds, "TIPODOCUMENTO");
        v.documento = Somente_Numeros(campo(cds, "NRODOCUMENTO"));
        Nao_Informado(dm, v.nroProcesso, "(20) NÚMERO DO PROCESSO DE ADESÃO");
        Nao_Informado(dm, v.exercicio, "(20) EXERCÍCIO DO PROCESSO DE ADESÃO");
        Nao_Informado(dm, v.tipoDocumento, "(20) TIPO DE DOCUMENTO DO VENCEDOR");
        Nao_Informado(dm, v.documento, "(20) NÚMERO DO DOCUMENTO DO VENCEDOR");
        // Counted like any detail, but its item does not join the list of items sent.
        linha(*t.registro20, v, nullptr);
    }
}

} // namespace Adesoes_

// The layout with a 16-character adhesion number. The pointers are to tables that live for the
// whole run, so a TAno may keep them.
Adesoes::TTabelas Adesoes::Tabelas_Processo16()
{
    using namespace Adesoes_;
    return {.registro10 = &k10(),
            .registro11 = &k11(),
            .registro12 = &k12(),
            .registro13 = &k13(),
            .registro14 = &k14(),
            .registro15 = &k15(),
            .registro20 = &k20()};
}

// One row per item of a process, which is why Colunas_Adesoes needs its DISTINCT. CPL is reached
// through CD, so an item without detail row has both null. The text ends in a blank, ready for
// more joins before Condicoes.
QString Adesoes::Origem()
{
    // The process and its document joined, not left joined: the conditions
    // keep only rows that have both, and so the few processes of the month
    // are found first and their items looked up, not every item walked.
    return QStringLiteral("FROM CADPRO CP JOIN CADLIC CL ON CL.NUMLIC = CP.NUMLIC "
                          "LEFT JOIN CADPROLIC_DETALHE CD ON CD.NUMLIC = CP.NUMLIC AND CD.ITEM = CP.ITEM "
                          "AND CD.CADPRO = CP.CADPRO "
                          "LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CD.NUMLIC AND CPL.ITEM = CD.ITEM_CADPROLIC "
                          "JOIN REGPRECODOC DOC ON DOC.NUMLIC = CL.NUMLIC ");
}

// Takes the adhesions homologated in the month of the client's exercise or with a send date in the
// period, and with `comRetificacao` also those rectified in it. One homologated in March and
// rectified in May, with no send date in May, comes into May's run only by that last condition.
QString Adesoes::Condicoes(bool comRetificacao)
{
    // The text opens the group of alternatives with "((" and each of the two endings closes it; a
    // new alternative must go inside, or the OR would escape the filters on entity and kind.
    return QStringLiteral(" WHERE CL.COMP = '3' AND CP.SUBEM = 1 AND CL.REGISTROPRECO = 'S' AND DOC.ULTIMA = 'S' "
                          "AND CL.CARONA = 'S' AND CL.DTHOM IS NOT NULL AND CL.EMPRESA = :EMPRESA "
                          "AND ((EXTRACT(MONTH FROM CL.DTHOM) = :MES "
                          "AND EXTRACT(YEAR FROM CL.DTHOM) IN (SELECT MEXER FROM CADCLI)) "
                          "OR CL.DTENVIO_TCE BETWEEN :INICIO AND :FIM")
           + (comRetificacao ? QStringLiteral(" OR (CL.HOUVE_RETIF = 'S' AND CL.DTRETIF BETWEEN :INICIO AND :FIM)) ")
                             : QStringLiteral(") "))
           + TModuloGerador::SQL_Da_Base({"CP", "CD", "CPL", "CL", "DOC"});
}

// The court's number wins over the process's own. Inicio reads both columns by these names on
// every record, so each selection must include them.
const char* const Adesoes::kChave = "CAST(CL.ANO AS VARCHAR(4)) AS EXERCICIOADESAO, "
                                    "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSOADESAO";
// Supplier kinds '02', '01' and '03' give 1, 2 and 3, and any other gives null. The first two are
// sent with their registered number, the rest with the supplier's own code. It needs the alias DF
// that kFornecedor joins.
const char* const Adesoes::kVencedor =
    "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END AS TIPODOCUMENTO, "
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.AUDESP_NUMERO ELSE CAST(DF.CODIF AS VARCHAR(20)) END "
    "AS NRODOCUMENTO";
// A left join, so an item without a supplier keeps its row. It refers to CP and must follow
// Origem.
const char* const Adesoes::kFornecedor = " LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF";

// By lot means a GLOBAL judgement in which no item of the process lacks a lot. A process with no
// CADPROLIC row at all also meets the NOT EXISTS. The client-base filter on L stays inside the
// subquery, where L is known.
QString Adesoes::Por_Lote()
{
    return QStringLiteral("CL.DISCR7 LIKE '%GLOBAL%' AND NOT EXISTS (SELECT 1 FROM CADPROLIC L "
                          "WHERE L.NUMLIC = CL.NUMLIC AND L.LOTELIC IS NULL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("L")) + QStringLiteral(")");
}

// The columns of record 10, one row per process and responsible. DF here supplies the
// responsible's document, whereas kFornecedor binds the same alias to the winner, so that join
// does not serve this selection.
QString Adesoes::Colunas_Adesoes()
{
    // A rectified process is sent as kind '2', any other, a null mark included, as '1'. The lot's
    // condition is tested before the plain GLOBAL one below, because a process by lot is GLOBAL
    // too and would otherwise never be 'LOTE'.
    return QStringLiteral("SELECT DISTINCT CL.NUMLIC, CASE WHEN CL.HOUVE_RETIF = 'S' THEN '2' ELSE '1' END "
                          "AS TIPOCADASTRO, ")
           + QLatin1String(kChave)
           + QStringLiteral(", CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, "
                            "CL.PROCESSO_DATA AS DATAABERTURAPROC, CL.NOME_ORGAO_CARONA_RP AS NOMEORGAOGERENCIADOR, "
                            "CAST(CL.ANO_ORGAO_CARONA AS VARCHAR(4)) AS EXERCICIOLICITACAO, CL.PROCLIC_ORGAO_CARONA, "
                            "CL.LICIT, CAST(CL.NUMPRO AS VARCHAR(20)) AS NROEDITAL, "
                            "CAST(CL.ANOMOD AS VARCHAR(4)) AS EXERCICIOEDITAL, "
                            "CL.DT_ATA_ORGAO_CARONA AS DATAATAREGPRECO, DOC.DTPRAZO AS DATAVALIDADE, "
                            "(SELECT FIRST 1 P.DTPUB FROM PUBLICLIC P WHERE P.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("P"))
           + QStringLiteral(" ORDER BY P.NUMLIC) AS DTPUBLICACAOAVISOINTENC, "
                            "CL.DISCR AS OBJETOADESAO, DF.AUDESP_NUMERO AS NROCPFRESPONSAVEL, "
                            "CASE WHEN CL.DISCR7 LIKE '%MAIOR DESCONTO%' THEN '1' ELSE '2' END AS DESCONTOTABELA, "
                            "CASE WHEN ")
           + Por_Lote()
           + QStringLiteral(" THEN 'LOTE' WHEN CL.DISCR7 LIKE '%GLOBAL%' THEN 'GLOBAL' ELSE 'ITEM' END "
                            "AS PROCESSOPORLOTE ");
}

Adesoes::TTabelas Adesoes::Tabelas_Processo12()
{
    using namespace Adesoes_;
    // The 16-character tables, the fixed field left out and the adhesion's
    // number narrowed.
    const auto estreita = [](const TTabela& larga) {
        // Works on a new table, entry by entry, so the wide tables stay as they are for the other
        // layout.
        TTabela t;
        for (const auto& campo : larga) {
            // Names are compared as text: a bare == on two char pointers would compare addresses.
            // Only record 10 has this field, so its 22 fields become 21 and the other tables keep
            // their length.
            if (QLatin1String(campo.nome) == QLatin1String("fixo"))
                continue;
            t.push_back(campo);
            // The width is changed on the copy just added, from 16 to 12; the type and the member
            // it reads stay the same.
            if (QLatin1String(campo.nome) == QLatin1String("nroProcessoAdesao"))
                t.back().tamanho = 12;
        }
        return t;
    };
    // Static for the same reason as the wide ones: the pointers returned below outlive the call.
    // The narrowing is done once, on the first call.
    static const TTabela t10 = estreita(k10()), t11 = estreita(k11()), t12 = estreita(k12()), t13 = estreita(k13()),
                         t14 = estreita(k14()), t15 = estreita(k15()), t20 = estreita(k20());
    return {.registro10 = &t10,
            .registro11 = &t11,
            .registro12 = &t12,
            .registro13 = &t13,
            .registro14 = &t14,
            .registro15 = &t15,
            .registro20 = &t20};
}

std::vector<TTabelaRegistro> Adesoes::Descrever_Tabelas(const TTabelas& t)
{
    // Describes the tables it is given, not the ones of this file, so a year that replaces one of
    // them is described with its own.
    return Descrever<TValores>(QStringLiteral("REGADESAO"), {{"10", t.registro10}, {"11", t.registro11},
        {"12", t.registro12}, {"13", t.registro13}, {"14", t.registro14}, {"15", t.registro15}, {"20", t.registro20}});
}

// The order of the selections is their meaning: the first fills CdsAux for record 10, the second
// to sixth CdsAux1 to CdsAux5 for records 11 to 15, and the seventh CdsAux6 for record 20.
void Adesoes::Abrir_Selecoes(TModuloGerador& dm, std::initializer_list<QString> selecoes)
{
    TClientDataSet* const destinos[] = {&dm.CdsAux, &dm.CdsAux1, &dm.CdsAux2, &dm.CdsAux3,
                                        &dm.CdsAux4, &dm.CdsAux5, &dm.CdsAux6};
    // One set of values serves all the selections, so each can use the parameters of Condicoes.
    const TModuloGerador::TValores valores = dm.Valores_Licitacoes_Mes();
    size_t i = 0;
    // Selections beyond the seventh are ignored, and with fewer the remaining sets are left as
    // they were, not emptied.
    for (const QString& sql : selecoes)
        if (i < std::size(destinos))
            dm.Abrir_Consulta(sql, *destinos[i++], valores);
}

QString Adesoes::Processo_Pelo_Numlic(TClientDataSet& cds)
{
    // Tells processes apart by their internal number, the usual choice for `TAno::processo`.
    return CamposCds::campo(cds, "NUMLIC");
}

QString Adesoes::Chave_Exercicio_Numero(TClientDataSet& cds)
{
    // Gives for example "2024/15". It needs only the two columns of kChave, which the detail
    // selections carry as well, so the same function can key both sides.
    return CamposCds::campo(cds, "EXERCICIOADESAO") + QLatin1Char('/') + CamposCds::campo(cds, "NROPROCESSOADESAO");
}

// Neither opens nor closes the file, nor resets Contador: the caller opens the file with the count
// at zero, runs the selections, calls this and closes.
void Adesoes::Escrever(TModuloGerador& dm, const TAno& ano)
{
    // Built after the selections are open, because its constructor indexes their rows.
    Adesoes_::Gravador e(dm, ano);
    TClientDataSet& cds = dm.CdsAux;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // Sessions naming different phase-1 responsibles bring a process again:
    // it is written once, from its first row, lest the court receive its
    // adhesion and items twice.
    QString escrito;
    // Proximo_Registro is what moves CdsAux forward, and as the loop's step it also runs on
    // `continue`, so a repeated row is passed over and not met forever.
    for (cds.First(); !cds.Eof(); dm.Proximo_Registro()) {
        // Only the process written last is remembered, so the selection must keep the rows of a
        // process together: A, A, B writes A and B once each. An empty identity on the first row
        // equals the initial text and is skipped.
        if (ano.processo(cds) == escrito)
            continue;
        // Noted before writing, from the same row that record 10 is built from.
        escrito = ano.processo(cds);
        e.registro10();
        e.detalhes();
        // Stands for the record 10; the details were counted by linha.
        ++dm.Contador;
    }
    // Runs once, after the last adhesion, and even when there was none.
    e.registro20();
    // Discount lines count as well, so the file is marked empty only when neither an adhesion nor
    // a discount was written.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
}

std::vector<TRegraLida> Adesoes::Regras(const TAno& ano,
                                        std::initializer_list<std::pair<Homologados::TRegraResponsavel, const char*>> outras)
{
    const QString p = QStringLiteral("arquivos/AM/REGADESAO/Adesoes.h TAno");
    // Function pointers have no name at run time, so the rule is matched against the known ones;
    // one that is not known is reported as kRegraPropria.
    QString regra = ano.regra == nullptr                          ? QStringLiteral("nullptr")
                    : ano.regra == &Homologados::Ambos             ? QStringLiteral("Ambos")
                    : ano.regra == &Homologados::Ambos_Qualquer_Ano ? QStringLiteral("Ambos_Qualquer_Ano")
                                                                   : kRegraPropria;
    // The year's own rules are looked up last and replace the name found above; if two entries
    // hold the same function, the later one names it.
    for (const auto& [funcao, nome] : outras)
        if (ano.regra == funcao)
            regra = QString::fromLatin1(nome);
    // The identity of the process is compared with Processo_Pelo_Numlic, so a year with another
    // choice can be told from the usual one.
    return {TRegraLida{p, QStringLiteral("regra"), regra, TTipoRegra::Escolha},
            Regra_Escolha(p, "processo", ano.processo, &Processo_Pelo_Numlic, "&Processo_Pelo_Numlic")};
}
