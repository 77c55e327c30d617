// Records: registro10 (the invoice), registro20 (a liquidation it supports),
// Registro11 (an item, of empty values).
#include "generators/common/arquivos/AM/NTF/EscritorNTF.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/ChaveAcesso.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <optional>
#include <vector>

namespace NTF_ {

using CamposCds::campo;
using CamposCds::data;

bool branco(const QString& texto) { return texto.trimmed().isEmpty(); }

// A text read as a whole number; none when it is not one.
std::optional<qint64> numero(const QString& texto)
{
    bool ok = false;
    // Leading zeros drop out, so "000001234" and "1234" give the same number. An empty text, one
    // with letters or one too large for 64 bits sets ok to false and gives no value.
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

constexpr auto& valor = CamposCds::valorArredondado;

const char* const kLiquidacao = "INFORMAR EM: MÓDULO CONTAS - LIQUIDAÇÃO";
const char* const kFornecedores = "INFORMAR EM: MÓDULO CONTAS - CADASTRO AUXILIARES - FORNECEDORES.";
const char* const kNotaFiscal = "INFORMAR EM CONTAS > DESPESA > NOTA FISCAL(MANUTENÇÃO)";

// The month's liquidations of the entity with their invoices, on ordinary
// allocations or on those of earlier years' unpaid commitments.
const char* const kLiquidacoesDoMes =
    " FROM nota n "
    "JOIN despes dp ON dp.pkemp = n.pkemp "
    "JOIN viewliq v ON v.pkemp = n.pkemp AND v.numsub = n.numsub "
    "JOIN desdis dd ON dd.ficha = dp.ficha AND dd.db = dp.db ";

// Logging does not stop the record: registro10 and registro20 go on after a finding and still
// write their line, so one run can report several gaps of the same invoice.
void Erro(TModuloGerador& dm, const QString& rotulo, const QString& descricao, const QString& onde)
{
    dm.Gravar_Log({rotulo, descricao, onde, false});
}

// The invoice (CdsAux's current row) as read once for its record 10 and
// for the link rows that must agree with it.
struct TNotaLida {
    // The emission date whose text `emissao` is.
    QDate diaEmissao;
    // Texts as the query gave them, without stripping the document to digits, because TChavesNota
    // compares them with the raw columns of the link rows.
    QString nf, serie, tipoDocumento, documento, chave, outraChave, emissao;

    // Members are initialised in the order of their declaration, not of this list. diaEmissao has
    // to stay declared before emissao, which is made from it.
    explicit TNotaLida(TClientDataSet& nota)
        : diaEmissao(nota.FieldByName(QLatin1StringView("DTEMISSAONF")).AsDate()),
          nf(campo(nota, "NFNUMERO")),
          serie(campo(nota, "NFSERIE")),
          tipoDocumento(campo(nota, "TIPODOCUMENTO")),
          documento(campo(nota, "NRODOCUMENTO")),
          chave(campo(nota, "CHAVEACESSO")),
          outraChave(campo(nota, "OUTRACHAVEACESSO")),
          emissao(Regional::DateToStr(diaEmissao))
    {
    }
};

// `codigo` numbers the invoice in the file.
void registro10(TModuloGerador& dm, const EscritorNTF::TTabelas& tabelas, const EscritorNTF::TRegrasNTF& regras,
                int codigo, const TNotaLida& lida)
{
    // Writes the invoice at the current row of CdsAux, after logging what is missing or
    // contradictory in it. Neither this function nor the field functions may move that row, since
    // several fields are read from it while the line is being formatted.
    TClientDataSet& cds = dm.CdsAux;
    auto c = [&cds](const char* nome) { return campo(cds, nome); };
    const QString& nf = lida.nf;
    const QString& documento = lida.documento;
    // The key check and the record take the digits alone; lida.documento keeps its punctuation for
    // the messages and the link comparison.
    const QString digitosDocumento = Somente_Numeros(documento);
    const QString uf = c("UFCREDOR");
    const QString& emissao = lida.emissao;
    const QString tipo = c("NOTAFISCALELETRONICA").trimmed();
    // Series and keys start from what a kind outside the branches below would send: the series as
    // read and both keys empty. Each branch then changes what its kind needs.
    QString serie = lida.serie;
    QString chave;
    QString outraChave;
    // The texts of the checks, made only for a row that fails one.
    static const QString resolver = QString::fromUtf8(kLiquidacao);
    // The lambda holds nf by reference and builds its text when called, so an invoice that passes
    // the checks pays nothing for it.
    const auto naoInformado = [&nf] { return QStringLiteral("NÃO INFORMADO. Nota: ") + nf; };

    // The access keys by the kind of invoice.
    if (tipo.isEmpty()) {
        // Without a kind there is no telling which key applies. The invoice still goes out, with
        // its series and no key.
        Erro(dm, QStringLiteral("(10) INFORMAR SE A NOTA FISCAL É ELETRÔNICA"), naoInformado(), resolver);
    } else if (tipo == QLatin1String("1") || tipo == QLatin1String("4")) {
        // Kinds 1 and 4 are identified by the access key, so the series is cleared here and again
        // in registro20. Both records of an invoice must name it in the same way.
        chave = lida.chave;
        serie.clear();
        const QString campoChave = QStringLiteral("(10) CHAVE DE ACESSO");
        if (branco(chave)) {
            Erro(dm, campoChave, naoInformado(), resolver);
        } else {
            // Expects the date text as day, month and four-digit year: 15/03/2025 becomes
            // 15032025, whose characters from 6 give "25" and from 2 give "03", joined as "2503".
            // A change in the format of DateToStr would break this cut.
            const QString digitosEmissao = Somente_Numeros(emissao);
            const QString anoMes = digitosEmissao.mid(6, 2) + digitosEmissao.mid(2, 2);
            const QString prefixo = QStringLiteral("(ERRO SICOM CÓD. %1) Nota: ") + nf;
            // mid counts from zero, so position 6 with length 14 is the 7th to the 20th digit
            // named in the message.
            const QString emitente = chave.mid(6, 14);
            // Compared for kind 1 alone; for kind 4 the issuer inside the key may differ from the
            // supplier without a log entry. Both sides are text, so leading zeros count here.
            if (tipo == QLatin1String("1") && emitente != digitosDocumento)
                Erro(dm, campoChave,
                     regras.codigoEmitente + QStringLiteral("Nota: ") + nf
                         + QStringLiteral(". O número informado do 7º ao 20º dígito (") + emitente
                         + QStringLiteral("), deve ser igual ao número do documento do emitente (") + digitosDocumento
                         + QStringLiteral(")"),
                     resolver);
            // Key parts that are no number cannot match. The state is its
            // abbreviation exactly as typed, as field 12 sends it.
            const QString estado = chave.left(2);
            // An abbreviation outside the table gives 0, which a key starting with a real state
            // code does not match.
            const int codigoUF = EscritorNTF::CodigoUF(uf);
            // An empty optional differs from one with a value, so "3A" is logged like a wrong
            // code. For a supplier in MG the key must begin with 31.
            if (numero(estado) != std::optional<qint64>(codigoUF))
                Erro(dm, campoChave,
                     prefixo.arg(628) + QStringLiteral(". O número informado do 1º ao 2º dígito (") + estado
                         + QStringLiteral("), deve ser igual ao código da UF do credor (")
                         + QString::number(codigoUF) + QStringLiteral(")"),
                     resolver);
            // The 3rd to the 6th digit, compared as text with the year and month built above;
            // March 2025 has to read "2503".
            const QString mes = chave.mid(2, 4);
            if (mes != anoMes)
                Erro(dm, campoChave,
                     prefixo.arg(632) + QStringLiteral(". O número informado do 3º ao 6º dígito (") + mes
                         + QStringLiteral("), deve ser igual ao ano/mês (AAMM) da data de emissão da nota Fiscal (")
                         + anoMes + QStringLiteral(")"),
                     resolver);
            // The 26th to the 34th digit. Compared as numbers, since the key pads with zeros and
            // the invoice may not: "000001234" agrees with "1234".
            const QString numeroChave = chave.mid(25, 9);
            const std::optional<qint64> nChave = numero(numeroChave);
            const std::optional<qint64> nNota = numero(nf);
            // Both values are tested for presence before being dereferenced. Comparing the
            // optionals directly would let two unreadable numbers count as equal, since two empty
            // optionals are equal.
            if (!nChave || !nNota || *nChave != *nNota)
                Erro(dm, campoChave,
                     prefixo.arg(634) + QStringLiteral(". O número informado do 26º ao 34º dígito (")
                         + (nChave ? QString::number(*nChave) : numeroChave)
                         + QStringLiteral("), deve ser igual ao número da nota Fiscal (")
                         + (nNota ? QString::number(*nNota) : nf)
                         + QStringLiteral("). OBS: A VALIDAÇÃO IGNORA ZEROS À ESQUERDA."),
                     resolver);
        }
    } else if (tipo == QLatin1String("2")) {
        // Kind 2 is the one kind that sends the other key, and it keeps its series as well; both
        // are required. The invoice query fills OUTRACHAVEACESSO for this kind alone.
        outraChave = lida.outraChave;
        if (branco(serie))
            Erro(dm, QStringLiteral("(10) NRO DE SÉRIE DA NOTA FISCAL"), naoInformado(), resolver);
        if (branco(outraChave))
            Erro(dm, QStringLiteral("(10) CHAVE DE ACESSO (MUNICIPAL OU OUTRA)"), naoInformado(), resolver);
    } else if (tipo == QLatin1String("3")) {
        // Kind 3 has no key to send, which leaves the series as its required identification.
        if (branco(serie))
            Erro(dm, QStringLiteral("(10) NRO DE SÉRIE DA NOTA FISCAL"), naoInformado(), resolver);
    }

    // The issuer.
    static const QString fornecedores = QString::fromUtf8(kFornecedores);
    // From here on the checks are independent of the kind of invoice and of one another, so a
    // supplier without city, CEP and state yields three entries.
    if (branco(emissao))
        Erro(dm, QStringLiteral("(10) DATA DE EMISSÃO DA NOTA FISCAL"), QStringLiteral("NÃO INFORMADO. Nro. da nota: ") + nf,
             QString::fromUtf8(kNotaFiscal));
    if (branco(c("NOMEMUNICIPIO")))
        Erro(dm, QStringLiteral("(10) NOME DA CIDADE DO FORNEC: ") + documento + QStringLiteral(" - "),
             QStringLiteral("NÃO INFORMADO."), fornecedores);
    // Tested after stripping, so a CEP field holding just a dash counts as not informed.
    const QString cep = Somente_Numeros(c("CEPMUNICIPIO"));
    if (cep.isEmpty())
        Erro(dm, QStringLiteral("(10) CEP FORNEC: ") + documento + QStringLiteral(" - "), QStringLiteral("NÃO INFORMADO."),
             fornecedores);
    if (branco(uf))
        Erro(dm, QStringLiteral("(10) UF FORNEC: ") + documento + QStringLiteral(" - "), QStringLiteral("NÃO INFORMADO."),
             fornecedores);

    // Carries the values worked out above, such as the cleared series and the chosen key. Fields
    // that need no such work are read by the Campos10 functions from CdsAux through dm.
    const EscritorNTF::TValoresNota nota{.dm = dm,
                                         .codigo = codigo,
                                         .serie = serie,
                                         .chave = chave,
                                         .outraChave = outraChave,
                                         .total = CamposCds::valorArredondado(cds, "NFVALORTOTAL"),
                                         .numero = nf,
                                         .documento = digitosDocumento,
                                         .cep = cep,
                                         .uf = uf,
                                         .emissao = emissao,
                                         .eletronica = tipo};
    dm.Gravar_Linha(Formata_Registro(tabelas.registro10, nota), true);
    // Called after record 10 is written, so that item records follow their invoice in the file. A
    // rule set without this callback writes no items.
    if (regras.itens)
        regras.itens(nota);
}

// The values of the invoice (CdsAux) its link rows must agree on; a blank
// one agrees with any, and so is left out once for all its link rows. The
// other (municipal) key is one of them in every year: two invoices alike
// but for it keep their own liquidations, where each would take both.
struct TChavesNota {
    // One condition on a link row: `coluna` is a column of CdsAux2 and `valor` what the invoice
    // holds under the same name. A new condition therefore needs its alias in the link selection
    // as well as in the invoice one.
    struct Igual {
        const char* coluna;
        QString valor;
        // A date's column: the same text is the same valid date.
        bool data = false;
        // The date is compared as a date, so the link row does not need formatting for the test.
        // For text columns it stays invalid and is not read.
        QDate dia{};
    };
    std::vector<Igual> chaves;

    // `dia` is given for the emission date alone; the other entries leave `data` false and are
    // compared as text.
    explicit TChavesNota(const TNotaLida& nota)
        : chaves{{"NFNUMERO", nota.nf},
                 {"NFSERIE", nota.serie},
                 {"TIPODOCUMENTO", nota.tipoDocumento},
                 {"NRODOCUMENTO", nota.documento},
                 {"CHAVEACESSO", nota.chave},
                 {"OUTRACHAVEACESSO", nota.outraChave},
                 {"DTEMISSAONF", nota.emissao, true, nota.diaEmissao}}
    {
        // This also reconciles the two selections. The invoice query blanks the series of kinds 1
        // and 4 while the link query returns it for every kind; with the blank condition removed,
        // such an invoice still finds its liquidations by number, document, key and date.
        std::erase_if(chaves, [](const Igual& k) { return branco(k.valor); });
    }

    bool da_nota(TClientDataSet& ligacao) const
    {
        // All remaining conditions must hold, and the first failure ends the test. With no
        // condition left the loop does not run and the row is accepted.
        for (const Igual& k : chaves) {
            if (k.data) {
                const QDate d = ligacao.FieldByName(QLatin1StringView(k.coluna)).AsDate();
                // A link row without a valid date does not belong to an invoice that has one.
                if (!d.isValid() || d != k.dia)
                    return false;
            } else if (campo(ligacao, k.coluna) != k.valor) {
                return false;
            }
        }
        return true;
    }
};

// Writes the link at the current row of CdsAux2. The caller has to position that row and check it
// against the invoice first, and it also does the counting.
void registro20(TModuloGerador& dm, const EscritorNTF::TTabelas& tabelas, const EscritorNTF::TRegrasNTF& regras)
{
    TClientDataSet& cds = dm.CdsAux2;
    auto l = [&cds](const char* nome) { return campo(cds, nome); };
    const QString liquidacao = l("NROLIQUIDACAO");
    const QString empenhoKwim = l("NRO_EMP_KWIM");
    QString empenho = l("NROEMPENHO");
    // A commitment of the year is completed to the entity's number size. One of earlier years
    // keeps the text of the query, which may be the number registered in tce_restos and not the
    // suite's own.
    if (l("RESTOS") == QLatin1String("N"))
        empenho = Completa_Zeros(empenho, dm.tamanhoEmp);
    const QDate dataEmissao = cds.FieldByName(QStringLiteral("DTEMISSAONF")).AsDate();
    const QDate dataLiquidacao = cds.FieldByName(QStringLiteral("DTLIQUIDACAO")).AsDate();
    // Needs both dates, since a missing one cannot be compared. The same day passes: with emission
    // on 10 March, a liquidation on the 10th is accepted and one on the 9th is logged.
    if (dataEmissao.isValid() && dataLiquidacao.isValid() && dataLiquidacao < dataEmissao)
        Erro(dm, QStringLiteral("(20) DATA DE EMISSÃO DA NOTA FISCAL"),
             QStringLiteral("A DATA DE EMISSÃO DA NOTA DEVE SER MENOR OU IGUAL À DATA DA LIQUIDAÇÃO! NRO. DA NOTA: ")
                 + l("NFNUMERO"),
             QString::fromUtf8(kNotaFiscal));
    // The kind comes from the link row itself, as TChavesNota does not compare it.
    const QString tipoLigacao = l("NOTAFISCALELETRONICA").trimmed();
    // The texts of the checks, made only for a row that fails one.
    const auto ondeLiquidacao = [&] {
        return QStringLiteral("INFORMAR EM: MÓDULO CONTAS - LIQUIDAÇÃO ") + liquidacao + QStringLiteral(" DO EMPENHO ")
               + empenhoKwim;
    };
    // Both message lambdas read the current row when called, so they are of use only while CdsAux2
    // stays on this link.
    const auto naoInformadoLigacao = [&] { return QStringLiteral("NÃO INFORMADO. Nota: ") + l("NFNUMERO"); };
    QString serieLigacao = l("NFSERIE");
    QString chaveLigacao;
    // A blank kind also takes this branch: the series is required and the key remains empty.
    if (tipoLigacao != QLatin1String("1") && tipoLigacao != QLatin1String("4")) {
        if (branco(serieLigacao))
            Erro(dm, QStringLiteral("(20) SERIE DA NOTA FISCAL"), naoInformadoLigacao(), ondeLiquidacao());
    } else {
        // The opposite of the branch above: the key is required and the series goes out empty. The
        // further verification applies when the rule chaveVerificada is on and the key has exactly
        // 44 characters.
        chaveLigacao = l("CHAVEACESSO");
        serieLigacao.clear();
        if (branco(chaveLigacao))
            Erro(dm, QStringLiteral("(20) CHAVE DE ACESSO"), naoInformadoLigacao(), ondeLiquidacao());
        else if (regras.chaveVerificada && chaveLigacao.size() == 44 && !Valida_Chave_Acesso(chaveLigacao))
            Erro(dm, QStringLiteral("(20) CHAVE DE ACESSO"),
                 QStringLiteral("(ERRO SICOM CÓD. 631) Nota: ") + l("NFNUMERO")
                     + QStringLiteral(". Chave de Acesso da Nota Fiscal Inválida! Emp/Liq: ") + empenhoKwim
                     + QLatin1Char('/') + liquidacao,
                 QString::fromUtf8(kLiquidacao));
    }
    // Hands over the three values changed here; the Campos20 functions read the rest from CdsAux2.
    dm.Gravar_Linha(
        Formata_Registro(tabelas.registro20, EscritorNTF::TValoresLigacao{dm, serieLigacao, chaveLigacao, empenho}),
        true);
}

// The walk of the file, from its opening to its closing.
void Gerar(TModuloGerador& dm, const EscritorNTF::TTabelas& tabelas, const EscritorNTF::TRegrasNTF& regras)
{
    using TValores = TModuloGerador::TValores;
    // Reports a supplier code to the rule set when it wants them. It is called for invoices and
    // for their link rows, so the same code can arrive many times.
    const auto conta_fornecedor = [&regras](TClientDataSet& cds) {
        if (regras.fornecedor)
            regras.fornecedor(campo(cds, "CODIF"));
    };
    // When the file does not open, nothing has been started that would need closing.
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // Both selections are bound to these same values, so invoices and links cover the same entity
    // and month.
    const TValores periodo = dm.Valores_No_Mes({{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    // The month is that of the liquidation (v.datae), not of the invoice: one issued in January
    // and liquidated in March belongs to March. The text starts with AND and so must follow a
    // condition in WHERE.
    const QString doMes = QStringLiteral("AND dd.empresa = :EMPRESA AND ") + dm.SQL_No_Mes(QStringLiteral("v.datae"))
                          + QLatin1Char(' ') + dm.SQL_Da_Base(QStringLiteral("dd"));
    // A LEFT JOIN with its base filter in the ON clause, so an invoice whose supplier is not found
    // stays in the selection with null supplier columns, which registro10 then reports.
    const QString fornecedor =
        QStringLiteral("LEFT JOIN desfor df ON df.codif = dp.codif ") + dm.SQL_Da_Base(QStringLiteral("df"));
    // The court's kinds of the issuer's document; a year without kind 3
    // leaves it out of its records, not out of the invoice's links.
    const QString tipoDocumento = QStringLiteral("CASE df.codtip WHEN '01' THEN 2 WHEN '02' THEN 1 WHEN '03' THEN 3 END");
    // Used in both selections, because TChavesNota compares the document of the link row with that
    // of the invoice. If the two expressions differed, a foreign issuer's invoice would lose its
    // liquidations.
    const QString colunaDocumento = regras.documentoEstrangeiro ? QStringLiteral("COALESCE(df.insmf, df.estrangeiro_doc)")
                                                          : QStringLiteral("df.insmf");
    // Both selections start from these joins. The invoice one groups by its 16 plain columns and
    // adds up n.valor, so an invoice split over two commitments as 300 and 200 is one row of 500;
    // a total of zero or less leaves it out. Not being grouped, the supplier code is taken by MAX.
    const QString liquidacoes = QString::fromLatin1(NTF_::kLiquidacoesDoMes);

    // The invoices.
    dm.Abrir_Consulta(QStringLiteral("SELECT n.nota AS nfnumero, "
                                     "CASE WHEN n.eletronica IN ('1', '4') THEN NULL ELSE UPPER(n.serie) END AS nfserie, ")
                          + tipoDocumento
                          + QStringLiteral(" AS tipodocumento, ") + colunaDocumento
                          + QStringLiteral(" AS nrodocumento, "
                                           "CASE WHEN df.codtip = '03' THEN df.nome END AS nomeestrangeiro, "
                                           "df.inest AS nroinscestadual, df.inscim AS nroinscmunicipal, "
                                           "df.cepci AS nomemunicipio, df.cep AS cepmunicipio, df.uf AS ufcredor, "
                                           "n.eletronica AS notafiscaleletronica, "
                                           "CASE WHEN n.eletronica IN ('1', '4') THEN n.nfe_chave_acesso END AS chaveacesso, "
                                           "CASE WHEN n.eletronica = '2' THEN n.nfe_chave_acesso_mun END AS outrachaveacesso, "
                                           "n.nfe_autorizacao AS nfaidf, n.dtlan AS dtemissaonf, n.dtvenc AS dtvencimentonf, "
                                           "MAX(df.codif) AS codif, SUM(n.valor) AS nfvalortotal")
                          + liquidacoes + fornecedor
                          + QStringLiteral("WHERE (dd.extra = 'N' OR (dd.extra = 'S' AND dd.balco LIKE '3211%')) ") + doMes
                          + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 "
                                           "HAVING SUM(n.valor) > 0 ORDER BY 15, 1, 2, 4, 13"),
                      dm.CdsAux, periodo);

    // The liquidations each invoice supports: ordinary ones and those of
    // earlier years' unpaid commitments, numbered as the court knows them
    // (CODUNIDADELOCAL: the unit from the suite's own tables alone).
    // A unit whose court code is blank has none: it goes by its body and
    // unit, as one without code.
    const QString colunasLigacao =
        QStringLiteral("n.nota AS nfnumero, UPPER(n.serie) AS nfserie, dp.codif, ") + tipoDocumento
        + QStringLiteral(" AS tipodocumento, ") + colunaDocumento
        + QStringLiteral(" AS nrodocumento, "
                         "CASE WHEN df.codtip = '03' THEN df.nome END AS nomeestrangeiro, "
                         "n.eletronica AS notafiscaleletronica, n.nfe_chave_acesso AS chaveacesso, "
                         "CASE WHEN n.eletronica = '2' THEN n.nfe_chave_acesso_mun END AS outrachaveacesso, "
                         "n.dtlan AS dtemissaonf, ");
    // Falls back to numsub when there is no chronological number. Like colunasLigacao, the text
    // serves both halves of the UNION ALL, which must agree in number and order of columns. These
    // two land at positions 17 and 18, so ORDER BY 2, 17, 18 sorts by invoice number, liquidation
    // date and liquidation number.
    const QString colunasLiquidacao =
        QStringLiteral("v.datae AS dtliquidacao, COALESCE(v.liqseq_ordcronol, v.numsub) AS nroliquidacao");
    // An empty unit court code reads as none, in both selections: the court
    // rejects an empty unit, and the body and unit name it.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT CAST('N' AS VARCHAR(1)) AS restos, ") + colunasLigacao
            + QStringLiteral("CAST(COALESCE(NULLIF(TRIM(tu.codtce), ''), dd.orgao || '0' || dd.unidade) AS VARCHAR(20)) "
                             "AS codunidade, "
                             "CAST(COALESCE(NULLIF(TRIM(tu.codtce), ''), dd.orgao || '0' || dd.unidade) AS VARCHAR(20)) "
                             "AS codunidadelocal, dp.datae AS dtempenho, dp.nempg AS nro_emp_kwim, "
                             "CAST(dp.nempg AS VARCHAR(22)) AS nroempenho, ")
            + colunasLiquidacao + liquidacoes + fornecedor
            + QStringLiteral("LEFT JOIN tabunidade tu ON tu.codlo = dd.codlo ") + dm.SQL_Da_Base(QStringLiteral("tu"))
            + QStringLiteral("WHERE dd.extra = 'N' AND v.vadem > 0 ") + doMes
            + QStringLiteral("UNION ALL SELECT CAST('S' AS VARCHAR(1)), ") + colunasLigacao
            + QStringLiteral("CAST(COALESCE(r.unidade_tce, NULLIF(TRIM(ta.codtce), ''), "
                             "SUBSTRING(dp.codlo_ant FROM 3 FOR 2) || '0' || SUBSTRING(dp.codlo_ant FROM 5 FOR 2)) "
                             "AS VARCHAR(20)), "
                             "CAST(COALESCE(NULLIF(TRIM(ta.codtce), ''), "
                             "SUBSTRING(dp.codlo_ant FROM 3 FOR 2) || '0' || SUBSTRING(dp.codlo_ant FROM 5 FOR 2)) "
                             "AS VARCHAR(20)), dp.datae, dp.nempg, "
                             "COALESCE(r.nro_emp_tce, CAST(dp.nempg AS VARCHAR(22))), ")
            + colunasLiquidacao + liquidacoes + fornecedor
            // The entity's own unpaid commitment: numbers repeat across entities.
            + QStringLiteral("LEFT JOIN tce_restos r ON r.nro_emp_kwim = dp.nempg AND r.data_emp = dp.datae "
                             "AND r.entidade = dd.empresa ")
            + dm.SQL_Restos_Da_Base(QStringLiteral("r"))
            + QStringLiteral("LEFT JOIN tabunidade ta ON ta.codlo = dp.codlo_ant ") + dm.SQL_Da_Base(QStringLiteral("ta"))
            + QStringLiteral("WHERE dd.balco LIKE '3211%' AND dd.extra = 'S' AND v.vadem > 0 ") + doMes
            + QStringLiteral("ORDER BY 2, 17, 18"),
        dm.CdsAux2, periodo);

    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // The link rows by invoice number and by issuer document: an invoice
    // visits only the rows that can agree with it, one with neither value
    // every row. The lists by document and of every row are made for the
    // first invoice without number (and document) only.
    using CamposCds::TLinhasPorChave;
    // Building the index reads NFNUMERO over the rows of CdsAux2, so the position of that cursor
    // means nothing afterwards; the loop sets it before reading a link.
    const TLinhasPorChave porNumero(dm.CdsAux2, [&dm] { return campo(dm.CdsAux2, "NFNUMERO"); });
    std::optional<TLinhasPorChave> porDocumento;
    std::vector<int> todasAsLinhas;
    // Built on first use and kept in the optional for the remaining invoices without number.
    const auto doDocumento = [&](const QString& documento) -> std::span<const int> {
        if (!porDocumento)
            porDocumento.emplace(dm.CdsAux2, [&dm] { return campo(dm.CdsAux2, "NRODOCUMENTO"); });
        return porDocumento->linhas(documento);
    };
    // Record numbers start at 1, as setRecNo takes them. The list is filled once and not changed
    // afterwards, so the span returned here stays valid during the walk.
    const auto todas = [&]() -> std::span<const int> {
        if (todasAsLinhas.empty())
            for (int r = 1; r <= dm.CdsAux2.RecordCount(); ++r)
                todasAsLinhas.push_back(r);
        return todasAsLinhas;
    };
    // Numbers the invoices from 1 in the order of their selection: emission date, number, series,
    // document and other key. Record 10 sends it as codNotaFiscal and the item records repeat it.
    int codigoNota = 0;
    // Starts at the row where opening the query left the cursor.
    while (!dm.CdsAux.Eof()) {
        conta_fornecedor(dm.CdsAux);
        ++codigoNota;
        // Read once, before the record is written, and shared with the link search, so both work
        // with the same texts.
        const TNotaLida lida(dm.CdsAux);
        registro10(dm, tabelas, regras, codigoNota, lida);

        // Its liquidations: the link rows that agree on every value the
        // invoice has.
        const QString& nf = lida.nf;
        const QString& documento = lida.documento;
        // Made once for each invoice, not for each candidate row.
        const TChavesNota chaves(lida);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
        // This choice just narrows the search; da_nota decides. If three link rows carry number
        // 1234, an invoice with that number tests three rows instead of the whole set.
        const std::span<const int> candidatas = !branco(nf)          ? porNumero.linhas(nf)
                                                : !branco(documento) ? doDocumento(documento)
                                                                     : todas();
        for (const int linha : candidatas) {
            // The row must be set before da_nota and registro20, which both read the current row
            // of CdsAux2.
            dm.CdsAux2.setRecNo(linha);
            if (!chaves.da_nota(dm.CdsAux2))
                continue;
            // The invoice row carries one supplier code even when several share its document; the
            // link rows bring the code of their own commitment.
            conta_fornecedor(dm.CdsAux2);
            registro20(dm, tabelas, regras);
            // Counts records 20 here and the invoice itself below: one invoice with two
            // liquidations adds 3, plus what an item callback counts.
            ++dm.Contador;
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
        ++dm.Contador;
        // Nothing else in the loop moves CdsAux on, so the walk ends only through this call. It
        // comes last because the steps above still read the row.
        dm.Proximo_Registro();
    }
    // Every invoice raises the counter, so zero means that the month had none. Link rows that
    // match no invoice are not written and do not count.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace NTF_

// Looks the abbreviation up exactly as given: "MG" gives 31, while "mg" or "MG " falls through.
int EscritorNTF::CodigoUF(const QString& uf)
{
    static const std::pair<const char*, int> kUFs[] = {
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
        {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
        {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
        {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53},
    };
    for (const auto& [sigla, codigo] : kUFs)
        if (uf == QLatin1String(sigla))
            return codigo;
    // No state has code 0, so callers can tell an unknown abbreviation from a real one.
    return 0;
}

// Runs with a TRegrasNTF initialised from empty braces, so the rules keep their defaults.
void EscritorNTF::Gerar(TModuloGerador& dm, const TTabelas& tabelas)
{
    NTF_::Gerar(dm, tabelas, {});
}

void EscritorNTF::Gerar(TModuloGerador& dm, const TTabelas& tabelas, const TRegrasNTF& regras)
{
    // The qualified name is needed: a plain Gerar here would find this overload set and not the
    // walk in NTF_.
    NTF_::Gerar(dm, tabelas, regras);
}

namespace EscritorNTF {

namespace NTF_Campos_ {

using CamposCds::campo;
using CamposCds::data;

// Leaves kind 3, the foreign document, blank and passes the other kinds through.
QString nacional(const QString& tipo)
{
    return tipo == QLatin1String("3") ? QString() : tipo;
}

} // namespace NTF_Campos_

namespace Campos10 {
using namespace NTF_Campos_;
// These functions share one signature so that the field table can hold them. What registro10
// worked out comes from the value object; the rest is read from the current row of CdsAux.
QString tipo(const TValoresNota&) { return QStringLiteral("10"); }
QString codigo(const TValoresNota& v) { return QString::number(v.codigo); }
QString orgao(const TValoresNota& v) { return v.dm.CodigoSicom; }
QString numero(const TValoresNota& v) { return v.numero; }
QString serie(const TValoresNota& v) { return v.serie; }
QString tipoDocumento(const TValoresNota& v) { return campo(v.dm.CdsAux, "TIPODOCUMENTO"); }
// Blanks the field only in the record; the kind in CdsAux stays as it is for the link comparison.
QString tipoDocumentoNacional(const TValoresNota& v) { return nacional(tipoDocumento(v)); }
QString documento(const TValoresNota& v) { return v.documento; }
QString nomeEstrangeiro(const TValoresNota& v) { return campo(v.dm.CdsAux, "NOMEESTRANGEIRO"); }
// Keeps the digits alone: "123.456-7" is sent as "1234567", and a registration written in words
// becomes empty.
QString inscEstadual(const TValoresNota& v) { return Somente_Numeros(campo(v.dm.CdsAux, "NROINSCESTADUAL")); }
QString inscMunicipal(const TValoresNota& v) { return Somente_Numeros(campo(v.dm.CdsAux, "NROINSCMUNICIPAL")); }
QString municipio(const TValoresNota& v) { return campo(v.dm.CdsAux, "NOMEMUNICIPIO"); }
QString cep(const TValoresNota& v) { return v.cep; }
QString uf(const TValoresNota& v) { return v.uf; }
QString eletronica(const TValoresNota& v) { return v.eletronica; }
QString chave(const TValoresNota& v) { return v.chave; }
QString outraChave(const TValoresNota& v) { return v.outraChave; }
QString aidf(const TValoresNota& v) { return campo(v.dm.CdsAux, "NFAIDF"); }
QString emissao(const TValoresNota& v) { return v.emissao; }
QString vencimento(const TValoresNota& v) { return data(v.dm.CdsAux, "DTVENCIMENTONF"); }
// Serves both the total and the net value of the table, which agree because the discount below is
// always zero. A real discount would need a net function of its own.
QString total(const TValoresNota& v) { return v.total; }
QString desconto(const TValoresNota&) { return QStringLiteral("0,00"); }
} // namespace Campos10

namespace Campos20 {
using namespace NTF_Campos_;
// The same arrangement for the link records, read from CdsAux2. Series, key and commitment number
// come from the value object, since registro20 may have changed them.
QString tipo(const TValoresLigacao&) { return QStringLiteral("20"); }
QString numero(const TValoresLigacao& v) { return campo(v.dm.CdsAux2, "NFNUMERO"); }
QString serie(const TValoresLigacao& v) { return v.serie; }
QString tipoDocumento(const TValoresLigacao& v) { return campo(v.dm.CdsAux2, "TIPODOCUMENTO"); }
QString tipoDocumentoNacional(const TValoresLigacao& v) { return nacional(tipoDocumento(v)); }
// Reduced to digits as registro10 does, so that both records show the same document.
QString documento(const TValoresLigacao& v) { return Somente_Numeros(campo(v.dm.CdsAux2, "NRODOCUMENTO")); }
QString nomeEstrangeiro(const TValoresLigacao& v) { return campo(v.dm.CdsAux2, "NOMEESTRANGEIRO"); }
QString chave(const TValoresLigacao& v) { return v.chave; }
QString emissao(const TValoresLigacao& v) { return data(v.dm.CdsAux2, "DTEMISSAONF"); }
// The query has already replaced a blank court code by body, "0" and unit: body 02 and unit 05
// give 02005.
QString unidade(const TValoresLigacao& v) { return campo(v.dm.CdsAux2, "CODUNIDADE"); }
QString dataEmpenho(const TValoresLigacao& v) { return data(v.dm.CdsAux2, "DTEMPENHO"); }
QString empenho(const TValoresLigacao& v) { return v.empenho; }
QString dataLiquidacao(const TValoresLigacao& v) { return data(v.dm.CdsAux2, "DTLIQUIDACAO"); }
QString liquidacao(const TValoresLigacao& v)
{
    // Completed to the entity's size for liquidation numbers at the moment of writing; the
    // messages of registro20 show the number as read.
    return Completa_Zeros(campo(v.dm.CdsAux2, "NROLIQUIDACAO"), v.dm.tamanhoLiq);
}
} // namespace Campos20

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const TTabelas& Tabelas_Nacionais()
{
    // This layout has no field for a foreign issuer's name, and both records take the national
    // document kind, so kind 3 goes out blank.
    static const TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codNotaFiscal", .tipo = u"ST", .tamanho = 15, .valor = Campos10::codigo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos10::orgao},
                {.nome = "NFNUMERO", .tipo = u"ST", .tamanho = 20, .valor = Campos10::numero},
                {.nome = "NFSERIE", .tipo = u"ST", .tamanho = 8, .valor = Campos10::serie},
                {.nome = "TIPODOCUMENTO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoDocumentoNacional},
                {.nome = "NRODOCUMENTO", .tipo = u"ST", .tamanho = 14, .valor = Campos10::documento},
                {.nome = "NROINSCESTADUAL", .tipo = u"ST", .tamanho = 30, .valor = Campos10::inscEstadual},
                {.nome = "NROINSCMUNICIPAL", .tipo = u"ST", .tamanho = 30, .valor = Campos10::inscMunicipal},
                {.nome = "NOMEMUNICIPIO", .tipo = u"ST", .tamanho = 120, .valor = Campos10::municipio},
                {.nome = "CEPMUNICIPIO", .tipo = u"ST", .tamanho = 8, .valor = Campos10::cep},
                {.nome = "UFCREDOR", .tipo = u"ST", .tamanho = 2, .valor = Campos10::uf},
                {.nome = "NOTAFISCALELETRONICA", .tipo = u"ST", .tamanho = 1, .valor = Campos10::eletronica},
                {.nome = "CHAVEACESSO", .tipo = u"ST", .tamanho = 44, .valor = Campos10::chave},
                {.nome = "OUTRACHAVEACESSO", .tipo = u"ST", .tamanho = 60, .valor = Campos10::outraChave},
                {.nome = "NFAIDF", .tipo = u"ST", .tamanho = 15, .valor = Campos10::aidf},
                {.nome = "DTEMISSAONF", .tipo = u"DS", .tamanho = 8, .valor = Campos10::emissao},
                {.nome = "DTVENCIMENTONF", .tipo = u"DS", .tamanho = 8, .valor = Campos10::vencimento},
                {.nome = "NFVALORTOTAL", .tipo = u"VL", .tamanho = 14, .valor = Campos10::total},
                {.nome = "NFVALORDESCONTO", .tipo = u"VL", .tamanho = 14, .valor = Campos10::desconto},
                {.nome = "NFVALORLIQUIDO", .tipo = u"VL", .tamanho = 14, .valor = Campos10::total},
            },
        .registro20 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Campos20::tipo},
                {.nome = "NFNUMERO", .tipo = u"ST", .tamanho = 20, .valor = Campos20::numero},
                {.nome = "NFSERIE", .tipo = u"ST", .tamanho = 8, .valor = Campos20::serie},
                {.nome = "TIPODOCUMENTO", .tipo = u"ST", .tamanho = 1, .valor = Campos20::tipoDocumentoNacional},
                {.nome = "NRODOCUMENTO", .tipo = u"ST", .tamanho = 14, .valor = Campos20::documento},
                {.nome = "CHAVEACESSO", .tipo = u"ST", .tamanho = 44, .valor = Campos20::chave},
                {.nome = "DTEMISSAONF", .tipo = u"DS", .tamanho = 8, .valor = Campos20::emissao},
                {.nome = "CODUNIDADE", .tipo = u"ST", .tamanho = 8, .valor = Campos20::unidade},
                {.nome = "DTEMPENHO", .tipo = u"DS", .tamanho = 8, .valor = Campos20::dataEmpenho},
                {.nome = "NROEMPENHO", .tipo = u"ST", .tamanho = 22, .valor = Campos20::empenho},
                {.nome = "DTLIQUIDACAO", .tipo = u"DS", .tamanho = 8, .valor = Campos20::dataLiquidacao},
                {.nome = "NROLIQUIDACAO", .tipo = u"ST", .tamanho = 22, .valor = Campos20::liquidacao},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    const QString ntf = QStringLiteral("NTF");
    // The leading :: selects the global Descrever; without it the name would resolve to this
    // function. The item layout of Registro11 is not part of this description.
    return {::Descrever(ntf, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(ntf, QStringLiteral("20"), tabelas.registro20)};
}

namespace Campos11 {
QString tipo(const TValoresNota&) { return QStringLiteral("11"); }
// The same number record 10 sent, which ties the item to its invoice.
QString codigo(const TValoresNota& v) { return QString::number(v.codigo); }
QString vazio(const TValoresNota&) { return QString(); }
QString zero(const TValoresNota&) { return QStringLiteral("0"); }
} // namespace Campos11

// Takes the same TValoresNota as record 10, so the item callback can format its line straight from
// the invoice it receives.
const TTabelaCampos<TValoresNota>& Registro11()
{
    static const TTabelaCampos<TValoresNota> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos11::tipo},
        {.nome = "codNotaFiscal", .tipo = u"ST", .tamanho = 15, .valor = Campos11::codigo},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Campos11::vazio},
        {.nome = "quantidadeItem", .tipo = u"VL4", .tamanho = 14, .valor = Campos11::zero},
        {.nome = "valorUnitarioItem", .tipo = u"VL4", .tamanho = 14, .valor = Campos11::zero},
    };
    return t;
}

// Makes a callback with the signature registro10 uses for regras.itens. The query runs when the
// callback is made, so the later calls for each invoice do not touch the database.
std::function<void(const TValoresNota& nota)> Itens_Sem_Origem(TModuloGerador& dm)
{
    // The placeholder rows counted once for the file: they are the same for
    // every invoice.
    int semOrigem = 0;
    // Counts the TABEMPRESA rows whose EMPRESA is 0. The lambda changes the local counter by
    // reference, and that counter is read once the rows have been visited.
    dm.Para_Cada_Linha(QStringLiteral("SELECT t.EMPRESA FROM TABEMPRESA t WHERE t.EMPRESA = :EMPRESA")
                           + dm.SQL_Da_Base(QStringLiteral("t")),
                       {{QStringLiteral("EMPRESA"), Variant(qint64(0))}}, [&semOrigem] { ++semOrigem; });
    // Captures the count by value, because the local variable is gone by the time the callback
    // runs.
    return [semOrigem](const TValoresNota& nota) {
        TModuloGerador& m = nota.dm;
        // With no such row nothing is written. With two, every invoice gets two log entries and
        // two records 11, and the counter grows by two.
        for (int i = 0; i < semOrigem; ++i) {
            m.Gravar_Log({QStringLiteral("(11) CÓDIGO DO ITEM"), QStringLiteral("NÃO INFORMADO."), QString(), false});
            m.Gravar_Linha(Formata_Registro(Registro11(), nota), true);
            ++m.Contador;
        }
    };
}

} // namespace EscritorNTF

// Lists the plain values of the rule set for display. The callbacks itens and fornecedor are not
// among them. codigoEmitente is put in quotes, so that an empty text remains visible as a pair of
// quotes.
std::vector<TRegraLida> EscritorNTF::Regras(const TRegrasNTF& regras)
{
    const QString p = QStringLiteral("arquivos/AM/NTF/EscritorNTF.h TRegrasNTF");
    return {Regra_Valor(p, "chaveVerificada", regras.chaveVerificada),
            TRegraLida{p, QStringLiteral("codigoEmitente"), QLatin1Char('"') + regras.codigoEmitente + QLatin1Char('"'),
                       TTipoRegra::Palavras},
            Regra_Valor(p, "documentoEstrangeiro", regras.documentoEstrangeiro)};
}
