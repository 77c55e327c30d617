// 5.21 CONTRATOS of 2024: the contracts of the entity signed, sent or
// rectified in the month (10) with their items (11), budget allocations (12)
// and the contractor's legal representatives (13), then the amendments with
// their changed items (20, 21), the apostilles (30) and the rescissions
// (40), written as every year writes them (Contratos.h) with this year's
// reading of them; the products and persons cited go to the submission's
// lists.
// Unlike 2025: allocations (12, logged when missing); "(10) " captions; a
// one-digit origin, "1" without one, 9 keeping its process; record 21 its
// own (its works checks name what is missing).
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosDoMes.h"

namespace CONTRATOS_2024_ {

using CamposCds::campo;

using T10 = Contratos::TContrato10;

// Neither a small purchase nor origin 1 send the process.
QString nroProcesso(const T10& v) { return Contratos::Do_Processo(v, {"1"}, v.nroProcesso); }
// Uses the same exclusion list as nroProcesso, so a process's number and year are sent or withheld
// together; changing {"1"} in only one of them would send half a reference.
QString exercicioProcesso(const T10& v) { return Contratos::Do_Processo(v, {"1"}, v.anoProcesso); }

// Record 10's origin: the process's EXECUCAO_OBRA, "1" when it says none
// (a contract without a process too).
QString origem10(TClientDataSet& cds)
{
    // Trimmed before the test, so a column holding only spaces counts as empty: "  " gives "1",
    // while "3 " gives "3".
    const QString origem = campo(cds, "EXECUCAO_OBRA").trimmed();
    return origem.isEmpty() ? QStringLiteral("1") : origem;
}

// Record 10's layout as data: each row holds a field's name, type code, size and the source of its
// value. regras() hands this table to the writer and Tabelas() describes it from there, so a
// changed row alters both the file and its description.
const TTabelaCampos<T10>& campos10()
{
    // Built on the first call and kept, so the returned reference stays valid. Most rows read a
    // member of T10 directly; the two process rows name the functions above, not the members,
    // because their value depends on the contract's origin. Swapping in Membro there would send
    // the process for origin 1 too.
    static const TTabelaCampos<T10> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::tipoCadastro>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&T10::chave>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T10::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T10::codunidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T10::numeroContrato>},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T10::anoContrato>},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dtassi>},
        {.nome = "contDecLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&T10::origem>},
        {.nome = "cnpjOrgaoEntResp", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T10::cnpjGestor>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T10::unidResp>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = nroProcesso},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = exercicioProcesso},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::tipoProcesso>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&T10::natureza>},
        {.nome = "objetoContrato", .tipo = u"ST", .tamanho = 500, .valor = Membro<&T10::objeto>},
        {.nome = "dataInicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::vigeni>},
        {.nome = "indVigencia", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::indicadorVigencia>},
        {.nome = "dataFinalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::vigenf>},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T10::valor>},
        {.nome = "formaFornecimento", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T10::fornecimento>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::pagamento>},
        {.nome = "indReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::reajuste>},
        {.nome = "dataReajuste", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dataReajuste>},
        {.nome = "periodicidadeReajuste", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T10::periodicidade>},
        {.nome = "tipoCriterioReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::criterio>},
        {.nome = "dscCriterioReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T10::dscCriterio>},
        {.nome = "indiceUnicoReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::indice>},
        {.nome = "dscIndiceReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T10::dscIndice>},
        {.nome = "unidadeDemPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::unidPrazo>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T10::prazo>},
        {.nome = "multaRescisoria", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::multaRescisoria>},
        {.nome = "multaInadimplemento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::multaInadimplemento>},
        {.nome = "garantia", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::garantia>},
        {.nome = "cpfSignatarioContratante", .tipo = u"ST", .tamanho = 11, .valor = Membro<&T10::cpfSignatario>},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dtpubl>},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T10::veiculo>},
    };
    return t;
}

// Record 21: CdsAux5's current item of the amendment `seq`. Its works checks
// name what is missing in their caption and only the contract (and item) in
// their description.
void registro21(TModuloGerador& dm, const QString& seq, int natureza)
{
    TClientDataSet& cds = dm.CdsAux5;
    const Contratos::TItemObra o = Contratos::Item_Obra(cds, natureza);
    // The checks only log and none returns early, so an item with gaps is still written below. One
    // item can log twice: table "1" with neither a SINAPI code nor a planilha number gives two
    // messages and one line. An item that is not of works skips them all.
    if (o.obra) {
        const QString contrato = campo(cds, "CONTRATO");
        const QString aba = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES  > CONTRATOS > ABA TCE");
        const QString produtos = QStringLiteral(
            "INFORMAR EM: MÓDULO COMPRAS > CADASTROS  > PRODUTOS > CADASTRO DE PRODUTOS > ABA TRIBUNAL DE CONTAS");
        const QString doContrato = QStringLiteral(" CONTRATO: ") + contrato;
        const QString doItem = doContrato + QStringLiteral(", ITEM KWIM: ") + o.cadpro + QLatin1Char(' ');
        // Puts the "(21) " prefix and the "NÃO INFORMADO" ending around the name of what is
        // missing. The caption for table "3" ends in an extra space, so it cannot go through this
        // helper unchanged.
        const auto erro = [&dm](const QString& oque, const QString& descricao, const QString& resolver) {
            dm.Gravar_Log({QStringLiteral("(21) ") + oque + QStringLiteral(" - NÃO INFORMADO"), descricao, resolver, false});
        };
        // An empty table matches none of the comparisons that follow, so it logs this message
        // without also asking for an item code.
        if (o.tabela.isEmpty())
            erro(QStringLiteral("TABELA DE IDENTIFICAÇÃO DE ITENS UTILIZADA NA OBRA"), doContrato, aba);
        // The table decides which detail is required: "1" the SINAPI code, "2" the SICRO code, "3"
        // a description. At most one branch logs, and another value, such as "4", asks for nothing
        // here.
        if (o.tabela == QLatin1String("1") && o.sinapi.isEmpty())
            erro(QStringLiteral("CÓDIGO DO ITEM SINAPI"), doItem, produtos);
        else if (o.tabela == QLatin1String("2") && o.sicro.isEmpty())
            erro(QStringLiteral("CÓDIGO DO ITEM SICRO"), doItem, produtos);
        else if (o.tabela == QLatin1String("3") && o.descricao.isEmpty())
            dm.Gravar_Log({QStringLiteral("(21) DESCRIÇÃO DA TABELA DE IDENTIFICAÇÃO DE ITENS UTILIZADA NA OBRA - NÃO "
                                          "INFORMADO "),
                           doContrato, aba, false});
        // Stands apart from the chain above: a works item needs its planilha number whichever
        // table it uses.
        if (o.planilha.isEmpty())
            erro(QStringLiteral("ITEM SEQUENCIAL DA PLANILHA DE ORÇAMENTO"),
                 QStringLiteral("OBRIGATÓRIO CONTRATO: ") + contrato + QStringLiteral(", ITEM KWIM: ") + o.cadpro,
                 QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES  > CONTRATOS > ABA ITENS LIC."));
    }
    // The checks above look at the values as read; the formatted copy is made only here, for the
    // line. `seq` ties the item to its amendment.
    dm.Gravar_Linha(Contratos::Linha_Item_Aditado(dm, seq, Contratos::Formatar_Item_Obra(o)), true);
}

// This year's reading of the records it shares with the other years.
const Contratos::TRegras& regras()
{
    // One object serves the writer, Regras() and Tabelas(), which keeps the description in step
    // with the file. Records 13, 20, 30 and 40 take the shared field lists; record 10's fields,
    // caption prefix and origin, and the whole of record 21, are set by this year.
    static const Contratos::TRegras r{
        .registro10 = campos10(),
        .registro13 = Contratos::Campos_Representante13(),
        .registro20 = Contratos::Campos_Termo20(),
        .registro30 = Contratos::Campos_Termo30(),
        .registro40 = Contratos::Campos_Termo40(),
        .prefixo10 = QStringLiteral("(10) "),
        .origem10 = origem10,
        .registro21 = registro21,
    };
    return r;
}

// Lists the records that regras() holds as field tables. Record 21 is a function there and 11 and
// 12 have no entry, so none of the three is described here.
std::vector<TTabelaRegistro> Tabelas()
{
    const QString c = QStringLiteral("CONTRATOS");
    return {Descrever(c, QStringLiteral("10"), regras().registro10), Descrever(c, QStringLiteral("13"), regras().registro13),
            Descrever(c, QStringLiteral("20"), regras().registro20),
            Descrever(c, QStringLiteral("30"), regras().registro30), Descrever(c, QStringLiteral("40"), regras().registro40)};
}

std::vector<TRegraLida> Regras() { return Contratos::Regras(regras()); }

} // namespace CONTRATOS_2024_

// Writes each contract with its dependent records in one pass over CdsAux, then the amendments and
// other terms in a second step. The cursors are shared members: CdsAux stands on the contract,
// CdsAux1 on its items and CdsAux3 on its representatives, so a step added inside the loop must
// not reuse them.
void TdmGERA2024::GeraAM_CONTRATOS()
{
    // Leaves before any check or query runs; Fechar_Arquivo is reached only after a successful
    // opening.
    if (!Abrir_Arquivo())
        return;
    Contratos::Garantir_Unidade_Anterior(*this);
    Verificar_Codigo_Contrato();
    Verificar_Codigo_Produto();
    // The responsible unit of a process homologated in an earlier year is
    // the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    // A member that may hold an earlier count, so it is reset before the loop; the test near the
    // end depends on it. basesAnteriores is not named again: it matters by its lifetime, which
    // spans the rest of the method.
    Contador = 0;
    // Supplies the item index, allocations and signatories the loop looks up per contract.
    // fontes.dotacoes is dereferenced there, so the loop relies on this call to fill it.
    const Contratos::TFontes fontes = Contratos::Abrir_Fontes(*this, true);
    while (!CdsAux.Eof()) {
        // Must come first in the pass: the contract it returns carries the key and flags the
        // dependent records need.
        const Contratos::TContrato contrato
            = Contratos::Gravar_Contrato(*this, fontes.pequenaCompra, CONTRATOS_2024_::regras());
        ++Contador;
        // Either flag holds back both the items and the allocations, and adds no products to the
        // list. A contract with semNatureza set still counts and still goes on to its
        // representatives.
        if (!contrato.semItens && !contrato.semNatureza) {
            Contratos::Gravar_Itens(*this, contrato, fontes.itens);
            // The key joins the contract's code with its database, so code 15 in two databases
            // keeps two separate sets of items.
            for (const int linha : fontes.itens.linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db))) {
                // campo reads the current row, so the cursor moves first. The stored row numbers
                // hold only while CdsAux1 keeps the order it had when they were taken.
                CdsAux1.setRecNo(linha);
                listaItensRemessa << CONTRATOS_2024_::campo(CdsAux1, "CADPRO");
            }
            Contratos::Gravar_Dotacoes(*this, contrato, *fontes.dotacoes);
        }
        // The callback runs with CdsAux3 on a representative. It tests the two supplier codes
        // separately: with CODIF "120" and CODIFREPRESENTANTE empty, only 120 joins the persons
        // list.
        Contratos::Gravar_Representantes(*this, contrato, fontes.signatarios, [&] {
            // A representative without a supplier row is no person to send.
            for (const char* codif : {"CODIF", "CODIFREPRESENTANTE"})
                if (!CONTRATOS_2024_::campo(CdsAux3, codif).isEmpty())
                    Adicionar_Fornecedor_Remessa(CONTRATOS_2024_::campo(CdsAux3, codif));
            // Outside the loop over the codes, so the representative is written once, even when
            // both codes are empty.
            Contratos::Gravar_Representante(*this, contrato, CONTRATOS_2024_::regras());
        });
        // The loop's step to the next contract; a `continue` added above would skip it and repeat
        // the same row.
        Proximo_Registro();
    }
    // Runs even when the month has no contract. The callback adds the products cited by the terms
    // to the same list the contracts' items feed.
    Contratos::Gravar_Termos(*this, CONTRATOS_2024_::regras(),
                             [this](const QString& cadpro) { listaItensRemessa << cadpro; });
    // Tested after the terms have run, not straight after the loop, so the empty-file marker is
    // decided last.
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
