// CONTRATOS of the layouts whose record 10 has 28 fields: the contracts of
// the month and their items, allocations, contractors, amendments,
// apostilles and terminations on the walk of the layouts without
// readjustment, with their own records 10, 11 and 21. Record 10 has no kind
// of registration and sends the execution period as a text "O prazo inicial
// é ..." in place of the term's unit and length; a contract rectified in the
// month is not reported again; no contract is an adhesion of origin 4 and
// its checks are not those of the process's dates, the term or the works,
// while a missing guarantee is logged also under the contract's code; the
// responsible unit of a process homologated in an earlier exercise comes
// from that exercise's database at any distance, the entity's own unit when
// that database does not open; records 11 and 21 carry no works fields, and
// the items of contracts and amendments are read without their procurement
// process.
#include "generators/common/arquivos/AM/CONTRATOS/ContratosPrazoTexto.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"
#include "generators/common/modulo/CamposCds.h"
#include "platform/text/Regional.h"

#include <cmath>

namespace ContratosPrazoTexto_ {

using T10 = Escritores::TContrato10SemReajuste;
using CamposCds::campo;
using CamposCds::data;

const char* const kContas = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.";

void erro(TModuloGerador& dm, const QString& legenda, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({legenda, descricao, resolver, false});
}

// Record 10 as the layout lists it; field 22 carries the execution period.
const TTabelaCampos<T10>& Registro10()
{
    using V = T10;
    static const TTabelaCampos<V> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::chave>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::codunidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::numeroContrato>},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::anoContrato>},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dtassi>},
        {.nome = "contDecLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::origem>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidResp>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 12, .valor = Membro<&V::nroProcesso>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::anoProcesso>},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoProcesso>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::natureza>},
        {.nome = "objetoContrato", .tipo = u"ST", .tamanho = 500, .valor = Membro<&V::objeto>},
        {.nome = "tipoInstrumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoInstrumento>},
        {.nome = "dataInicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::vigeni>},
        {.nome = "dataFinalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::vigenf>},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&V::valor>},
        {.nome = "formaFornecimento", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::fornecimento>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::pagamento>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::prazo>},
        {.nome = "multaRescisoria", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::multaRescisoria>},
        {.nome = "multaInadimplemento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::multaInadimplemento>},
        {.nome = "garantia", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::garantia>},
        {.nome = "cpfSignatarioContratante", .tipo = u"ST", .tamanho = 11, .valor = Membro<&V::cpfSignatario>},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dtpubl>},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::veiculo>},
    };
    return t;
}

// Records 11 (an item of the contract) and 21 (an item an amendment
// changed): the key they follow, the item's code and its values.
struct TItem {
    QString chave, item, tipoAlteracao, quantidade, valorUnitario;
};

const TTabelaCampos<TItem>& Registro11()
{
    using V = TItem;
    static const TTabelaCampos<V> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::chave>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::item>},
        {.nome = "quantidade", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&V::quantidade>},
        {.nome = "valorUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&V::valorUnitario>},
    };
    return t;
}

const TTabelaCampos<TItem>& Registro21()
{
    using V = TItem;
    static const TTabelaCampos<V> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'1'>},
        {.nome = "codAditivo", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::chave>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::item>},
        {.nome = "tipoAlteracao", .tipo = u"IN", .tamanho = 1, .valor = Membro<&V::tipoAlteracao>},
        {.nome = "qtdAcrescDescresc", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&V::quantidade>},
        {.nome = "valorUnitario", .tipo = u"VL4", .tamanho = 14, .valor = Membro<&V::valorUnitario>},
    };
    return t;
}

// The contracts signed or sent in the month (a rectification is no
// reason to report one again).
QString Periodo(const QString& alias)
{
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(" ") + a + QStringLiteral("empresa = :EMPRESA AND ((") + a
           + QStringLiteral("dtassi BETWEEN :INI AND :FIM) OR (") + a
           + QStringLiteral("dtenvio_tce BETWEEN :INI AND :FIM)) AND ") + Contratos::SQL_Contrato_Usual(alias)
           + TModuloGerador::SQL_Da_Base(alias);
}

// Record 10 of CdsAux's current row, its checks in the layout's order.
Contratos::TContrato Contrato(TModuloGerador& dm)
{
    TClientDataSet& c = dm.CdsAux;
    const QString A = QString::fromUtf8(kContas);
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    const QString codigo = campo(c, "CODIGO");

    T10 v;
    const Escritores::TNatureza10 n = Escritores::Contrato10_CONTRATOS(dm, v);
    // The origin and the process.
    v.origem = Escritores::Origem_Pelo_Processo_CONTRATOS(c);
    if (v.origem != QLatin1String("1")) {
        Escritores::Processo10_CONTRATOS(dm, v);
        v.unidResp = dm.Unidade_Resplic_Qualquer_Ano(campo(c, "UNIDRESP"), campo(c, "EXERCICIOHOMOLOGACAO"));
    }
    if (v.origem == QLatin1String("3"))
        v.tipoProcesso = Escritores::Tipo_Processo_CONTRATOS(c);

    // What goes with a supply, the execution period a text.
    if (!n.concessao) {
        const auto dia = [&c](const char* coluna) {
            const QDate d = c.FieldByName(QLatin1StringView(coluna)).AsDate();
            return d.isValid() ? Regional::DateToStr(d) : QString();
        };
        v.prazo = QStringLiteral("O prazo inicial é ") + dia("VIGENI") + QStringLiteral(" a ") + dia("VIGENF");
        Escritores::Fornecimento10_CONTRATOS(c, v);
        if (v.garantia.trimmed().isEmpty()) {
            erro(dm, QStringLiteral("GARANTIA DO CONTRATO: ") + v.numeroContrato + QLatin1Char('/') + v.anoContrato,
                 naoInformado, A);
            erro(dm, QStringLiteral("GARANTIA DO CONTRATO: ") + codigo, naoInformado, A);
        }
    }

    Escritores::Conferir_Numero10_CONTRATOS(dm, v, n);
    Escritores::Publicacao10_CONTRATOS(dm, v);
    dm.Gravar_Linha(Formata_Registro(Registro10(), v), true);
    return {codigo, campo(c, "DB"), v.chave, v.cpfSignatario, n.natureza, n.concessao, n.semNatureza};
}

// The items of the month's contracts that have a supply, by the contract
// alone.
void Abrir_Itens(TModuloGerador& dm, const TMotorGerador::TValores& valores)
{
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT con.codigo AS codigo1, a.cadpro, "
                                     "COALESCE(NULLIF(TRIM(c.cadprotce), ''), a.cadpro) AS coditem, "
                                     "a.qtd AS quantidade, a.vlunit AS valorunitario, con.db "
                                     "FROM contratositemlicit a "
                                     "JOIN contratos con ON a.contrato = con.codigo AND a.db = con.db "
                                     "LEFT JOIN cadest c ON c.cadpro = a.cadpro AND c.db = a.db WHERE ")
                          + Periodo(QStringLiteral("con")) + Contratos::SQL_Com_Fornecimento()
                          + QStringLiteral(" ORDER BY 2"),
                      dm.CdsAux1, valores);
}

QString Valor4(TClientDataSet& cds, const char* coluna, bool absoluto)
{
    const double v = cds.FieldByName(QLatin1StringView(coluna)).AsFloat();
    return Formata_Valor(absoluto ? std::fabs(v) : v, 4);
}

void Item(TModuloGerador& dm, const Contratos::TContrato& c)
{
    TClientDataSet& i = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Registro(Registro11(), TItem{.chave = c.chave,
                                                         .item = Somente_Numeros(campo(i, "CODITEM")),
                                                         .tipoAlteracao = QString(),
                                                         .quantidade = Valor4(i, "QUANTIDADE", false),
                                                         .valorUnitario = Valor4(i, "VALORUNITARIO", false)}),
                    true);
}

// The items whose quantity or unit value an amendment of the month
// changed, the quantity's change summed.
void Abrir_Itens_Aditados(TModuloGerador& dm, const TMotorGerador::TValores& valores)
{
    dm.Abrir_Consulta(
        QStringLiteral("SELECT t.contrato, t.termo, t.dtlan, a.cadpro, "
                       "COALESCE(NULLIF(TRIM(d.cadprotce), ''), a.cadpro) AS coditem, "
                       "CASE WHEN a.qtd_aditada > a.qtd_anterior THEN '1' ELSE '2' END AS tipoalteracao, "
                       "a.vl_unitario AS valorunit, t.db, SUM(a.qtd_aditada - a.qtd_anterior) AS qtdacrescdescresc "
                       "FROM contratos_itensadit a "
                       "JOIN contratosaditamento t ON t.codigo = a.codadit AND t.db = a.db "
                       "JOIN contratos con ON con.codigo = t.contrato AND con.db = t.db "
                       "LEFT JOIN cadest d ON d.cadpro = a.cadpro AND d.db = a.db WHERE ")
            + Contratos::SQL_Da_Entidade()
            + QStringLiteral(" AND (a.qtd_aditada <> a.qtd_anterior OR a.vl_unitario <> a.vl_unitario_ant) "
                             "AND (t.dtlan BETWEEN :INI AND :FIM OR t.dtenvio_tce BETWEEN :INI AND :FIM) "
                             "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 4"),
        dm.CdsAux5, valores);
}

void Item_Aditado(TModuloGerador& dm, const QString& seq)
{
    TClientDataSet& i = dm.CdsAux5;
    dm.Gravar_Linha(Formata_Registro(Registro21(), TItem{.chave = seq,
                                                         .item = Somente_Numeros(campo(i, "CODITEM")),
                                                         .tipoAlteracao = campo(i, "TIPOALTERACAO"),
                                                         .quantidade = Valor4(i, "QTDACRESCDESCRESC", true),
                                                         .valorUnitario = Valor4(i, "VALORUNIT", false)}),
                    true);
}

const Escritores::TProprioSemReajuste kProprio{
    .origem = nullptr,
    .registro13 = Escritores::Registro13_CONTRATOS_Sem_Tipo_Representante,
    .publicacaoAditamento = Escritores::Publicacao_Aditamento_Por_Termo,
    .ordemAditamentos = nullptr,
    .periodo = Periodo,
    .registro10 = Contrato,
    .abrirItens = Abrir_Itens,
    .registro11 = Item,
    .abrirItensAditados = Abrir_Itens_Aditados,
    .registro21 = Item_Aditado};

} // namespace ContratosPrazoTexto_

std::vector<TTabelaRegistro> Escritores::Tabelas_CONTRATOS_Prazo_Texto()
{
    using namespace ContratosPrazoTexto_;
    std::vector<TTabelaRegistro> t = Escritores::Tabelas_CONTRATOS_Sem_Reajuste(
        Registro10(), Escritores::Campos13_CONTRATOS_Sem_Tipo_Representante());
    const QString c = QStringLiteral("CONTRATOS");
    t.insert(t.begin() + 1, Descrever(c, QStringLiteral("11"), Registro11()));
    t.insert(t.begin() + 4, Descrever(c, QStringLiteral("21"), Registro21()));
    return t;
}

void Escritores::GeraAM_CONTRATOS_Prazo_Texto(TModuloGerador& dm)
{
    Escritores::GeraAM_CONTRATOS_Sem_Reajuste(dm, ContratosPrazoTexto_::Registro10(), ContratosPrazoTexto_::kProprio);
}

void Escritores::GeraAM_CONTRATOS_Prazo_Texto_Pessoas13(TModuloGerador& dm,
                                                       void (*pessoas13)(TListasRemessa& listas, TClientDataSet& cds))
{
    TProprioSemReajuste proprio = ContratosPrazoTexto_::kProprio;
    proprio.pessoas13 = pessoas13;
    Escritores::GeraAM_CONTRATOS_Sem_Reajuste(dm, ContratosPrazoTexto_::Registro10(), proprio);
}
