// IDERP: in December, the exercise's commitments inscribed as payables
// (10) with their split by funding source (11), as the unpaid-commitments
// window keeps them in GAVRO_IDERP.XML, and per funding source the cash
// against the payables of earlier exercises (20). Other months: "99" only.
// Records: registro10 (a commitment inscribed), registro11 (its funding
// sources), registro20 (cash and payables per source).
#include "generators/common/arquivos/AM/IDERP/IDERP.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"

#include <QDate>
#include <QHashFunctions>
#include <functional>
#include <limits>
#include <unordered_set>
#include <vector>

namespace IDERP_ {

using CamposCds::campo;

using Chave = Escritores::TChaveIDERP;
using Empenho = Escritores::TInscricoesIDERP::Empenho;
using Fonte = Escritores::TInscricoesIDERP::Fonte;

// The position that stands for the key being looked up in the set of
// positions.
constexpr size_t kProcurada = std::numeric_limits<size_t>::max();

// The document keeps the amounts as currency: four decimals.
double moeda(double v)
{
    // Applied to each amount and again after each addition, so binary remainders don't build up
    // over many rows: 0.1 + 0.2 is kept as 0.3.
    return Arredonda(v, 4);
}

size_t hashChave(const Chave& c)
{
    // Keys that compare equal must hash equal, so a field may enter here only if the key's
    // comparison uses it too. datae stays empty when the year's rule leaves the date out, and then
    // separates no commitments.
    return qHashMulti(0, c.empresa, c.unidade, c.nroEmpenho, c.tipoResto, c.dispCaixa, c.datae);
}

// The commitment number as an integer field holds it; empty when it is none.
QString numero(const QString& texto)
{
    // Leading zeros and outer blanks go, so \" 00123 \" and \"123\" both give \"123\" and fall
    // under one commitment. Text such as \"12/A\", or no text, gives an empty number, which later
    // keeps the commitment's record 11 from being written.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QString();
}

QString umOuDois(const QString& marca)
{
    // Only S gives 1; N and a blank both give 2, so a missing mark can't be told from a negative
    // one in the line. The test for blank marks in Gravar_IDERP therefore looks at the key itself.
    return marca.trimmed() == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("2");
}

QString duasCasas(TClientDataSet& cds, const char* nome)
{
    return Formata_Valor(Arredonda(cds.FieldByName(QString::fromLatin1(nome)).AsFloat(), 2), 2);
}

// The document's rows of the entity: one commitment per key, in the order
// its key first appears, with the sum of its amounts, and every row as a
// source of its commitment; false when the document has no CO field.
bool CarregarXML(TModuloGerador& dm, bool dataNaChave, std::vector<Empenho>& empenhos, std::vector<Fonte>& fontes)
{
    // The lists are filled by appending, but the set of keys starts empty, so commitments already
    // in the lists would not be matched. Both users in this file pass new, empty lists.
    const QString nome = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_IDERP.XML");
    TClientDataSet documento;
    // Without the document there is only a log entry, and none for an entity of type 01. The
    // dataset then stays inactive and the lists stay as they came.
    if (DM && DM->XML_DB_EXISTE(nome, false))
        DM->LOAD_XML_DB(documento, nome, false);
    else if (dm.tipoOrgao != QLatin1String("01"))
        dm.Gravar_Log({QStringLiteral("INSCRIÇÃO DE RESTOS A PAGAR"),
                       QStringLiteral("CONFIGURE A INSCRIÇÃO DOS RESTOS A PAGAR!"),
                       QStringLiteral("MÓDULO GERADOR > CONTAS > RESTOS A PAGAR > ABA \"INSCRIÇÃO DE RESTOS A "
                                      "PAGAR(ARQUIVO IDERP)\"."),
                       false});
    if (!documento.Active())
        return false;
    // Looked up once for the whole document; when the field is absent, every source gets an empty
    // CO code and the field is not read.
    const bool comCO = documento.FindField(QStringLiteral("CODCO")) != nullptr;
    // A year's document holds tens of thousands of rows: each finds its
    // commitment by hash, not by a pass over those found before. The set
    // holds the commitments' positions, not copies of their keys, and the
    // lists have room for every row at once (grown by doubling, they would
    // be held twice while they move).
    const Chave* procurada = nullptr;
    // Lets the set hold plain positions and still be searched by a key that is not in the list
    // yet: kProcurada leads to the key behind procurada, any other number to the commitment at
    // that position. Both the hash and the comparison go through here, and the captures are
    // references, so the set must not outlive this function.
    const auto chaveDe = [&](size_t i) -> const Chave& { return i == kProcurada ? *procurada : empenhos[i].chave; };
    std::unordered_set<size_t, std::function<size_t(size_t)>, std::function<bool(size_t, size_t)>> porChave(
        size_t(documento.RecordCount()), [&](size_t i) { return hashChave(chaveDe(i)); },
        [&](size_t a, size_t b) { return chaveDe(a) == chaveDe(b); });
    empenhos.reserve(empenhos.size() + size_t(documento.RecordCount()));
    fontes.reserve(fontes.size() + size_t(documento.RecordCount()));
    for (documento.First(); !documento.Eof(); documento.Next()) {
        if (documento.FieldByName(QStringLiteral("EMPRESA")).AsInteger() != dm.CodEntidade)
            continue;
        Chave chave;
        chave.empresa = dm.CodEntidade;
        // The key is built from the values as cut here, so two rows whose units differ only after
        // the eighth character belong to the same commitment.
        chave.unidade = campo(documento, "UNIDADE").left(8);
        chave.nroEmpenho = numero(campo(documento, "NEMPG"));
        chave.tipoResto = campo(documento, "TIPORESTO").left(1);
        chave.dispCaixa = campo(documento, "DISPCAIXA").left(1);
        if (dataNaChave)
            chave.datae = campo(documento, "DATAE").left(10);
        const double aPagar = moeda(documento.FieldByName(QStringLiteral("APAGAR")).AsFloat());
        // Must be set before each find, since the hash reads the key through this pointer. It
        // points to a local of this pass of the loop and means nothing after it.
        procurada = &chave;
        const auto achada = porChave.find(kProcurada);
        // For a new key this is the position the coming push_back will fill: with three
        // commitments in the list, the new one is at 3.
        const size_t posicao = achada != porChave.end() ? *achada : empenhos.size();
        if (achada == porChave.end()) {
            // The commitment has to be in the list before its position goes into the set, because
            // insert hashes the position by reading empenhos at that index.
            empenhos.push_back(Empenho{chave, 0, {}});
            porChave.insert(posicao);
        }
        Empenho& e = empenhos[posicao];
        // Rows of one key add up: 100.10 and 50.25 give a commitment of 150.35, with both rows
        // kept apart as its sources. Two rows with the same funding source are not merged.
        e.vlInscricao = moeda(e.vlInscricao + aPagar);
        // Taken before the push_back below, when the size of the list is still the position the
        // new source will get.
        e.fontes.push_back(fontes.size());
        fontes.push_back({campo(documento, "FONTERECURSO").left(7),
                          comCO ? campo(documento, "CODCO").left(4) : QString(), aPagar});
    }
    return comCO;
}

// The source `f` of record `seq`.
void registro11(TModuloGerador& dm, const Fonte& f, const QString& seq)
{
    // An empty source is only logged; the line is written all the same.
    if (f.fonteRecurso.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) FONTE DE RECURSOS"), QStringLiteral("NÃO INFORMADO."), QString(), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("ST"), 7, f.fonteRecurso)
                        + Formata_Campo(QStringLiteral("TF"), 4, f.codco)
                        + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(f.vlInscricaoFonte, 2)),
                    true);
}

// Cash and payables of a source: the current row of CdsAux.
void registro20(TModuloGerador& dm)
{
    // Reads whatever row CdsAux is on and does not move it; the loop in Gravar_IDERP advances and
    // counts.
    TClientDataSet& cds = dm.CdsAux;
    const QString fonte = campo(cds, "FONTE");
    if (fonte.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) FONTE DE RECURSOS"), QStringLiteral("NÃO INFORMADO."), QString(), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 7, fonte)
                        + Formata_Campo(QStringLiteral("VL"), 14, duasCasas(cds, "VLCAIXABRUTA"))
                        + Formata_Campo(QStringLiteral("VL"), 14, duasCasas(cds, "VLRSPEXERCICIOSANTERIORES"))
                        + Formata_Campo(QStringLiteral("VL"), 14, duasCasas(cds, "VLSALDODISPCAIXA")),
                    true);
}

} // namespace IDERP_

void Escritores::Registro10_IDERP(TModuloGerador& dm, const TInscricoesIDERP::Empenho& e, const QString& seq)
{
    using namespace IDERP_;
    const QString naoInformado = QStringLiteral("NÃO INFORMADO.");
    // A missing unit or number is logged but does not stop the record, so callers must decide for
    // themselves whether its sources follow.
    if (e.chave.unidade.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) UNIDADE ORÇAMENTÁRIA"), naoInformado, QString(), false});
    if (e.chave.nroEmpenho.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) NÚMERO DO EMPENHO"), naoInformado, QString(), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, e.chave.unidade)
                        + Formata_Campo(QStringLiteral("ST"), 22, Completa_Zeros(e.chave.nroEmpenho, dm.tamanhoEmp))
                        + Formata_Campo(QStringLiteral("ST"), 1, umOuDois(e.chave.tipoResto))
                        + Formata_Campo(QStringLiteral("ST"), 1, umOuDois(e.chave.dispCaixa))
                        + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(e.vlInscricao, 2)),
                    true);
}

void Escritores::GeraAM_IDERP(TModuloGerador& dm, const TRegrasIDERP& regras)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // Outside December neither the document nor the database is read here: the file gets its
    // empty-file content and is closed.
    if (dm.mesAtu != QLatin1String("12")) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    TInscricoesIDERP inscricoes;
    // The result, whether the document has a CO field, is not needed here, because the sources
    // already carry an empty code when it has none.
    Inscricoes_IDERP(dm, regras, inscricoes);
    Gravar_IDERP(dm, regras, inscricoes);
}

bool Escritores::Inscricoes_IDERP(TModuloGerador& dm, const TRegrasIDERP& regras, TInscricoesIDERP& inscricoes)
{
    return IDERP_::CarregarXML(dm, regras.dataNaChave, inscricoes.empenhos, inscricoes.fontes);
}

// Expects the file open and dm.Contador at zero, as GeraAM_IDERP leaves them, and closes the file
// itself.
void Escritores::Gravar_IDERP(TModuloGerador& dm, const TRegrasIDERP& regras, const TInscricoesIDERP& inscricoes)
{
    const std::vector<IDERP_::Empenho>& empenhos = inscricoes.empenhos;
    const std::vector<IDERP_::Fonte>& fontes = inscricoes.fontes;
    int sequencia = 0;
    for (const IDERP_::Empenho& e : empenhos) {
        // The number ties a record 10 to its records 11. It advances for every commitment, also
        // for those whose sources are left out, so the records 10 run 1, 2, 3 without gaps.
        const QString seq = QString::number(++sequencia);
        Registro10_IDERP(dm, e, seq);
        ++dm.Contador;
        // The record 10 stays in the file without its sources when the unit or the number is
        // empty.
        if (e.chave.unidade.isEmpty() || e.chave.nroEmpenho.isEmpty())
            continue;
        // Under this rule a commitment with either mark blank, say S and nothing, also stays
        // without records 11, although its record 10 shows 2 for the blank one.
        if (regras.fontesSoComMarcas && (e.chave.tipoResto.trimmed().isEmpty() || e.chave.dispCaixa.trimmed().isEmpty()))
            continue;
        // The commitment holds positions in the common list of sources, so that list must keep its
        // order between reading and writing.
        for (const size_t f : e.fontes) {
            IDERP_::registro11(dm, fontes[f], seq);
            ++dm.Contador;
        }
    }

    // Cash and payables of earlier exercises per funding source at the end
    // of the exercise.
    const QString caixa =
        QStringLiteral("SELECT c.empresa, dd.foninduso || dd.fongrupo || dd.foncodigo AS fonte, dd.fongrupo AS grupo, "
                       "SUM(b.saldo) AS saldo, CAST(0 AS NUMERIC(18, 4)) AS nprocessado, "
                       "CAST(0 AS NUMERIC(18, 4)) AS processado")
        + Caixa_Bancos_Por_Detalhe_IDERP() + QStringLiteral("GROUP BY 1, 2, 3 ");
    // Each part of the source falls back on its own: a commitment with fri NULL but frg and frc
    // filled takes only foninduso from desdis. Rows outside 3211 count as zero instead of being
    // dropped, so a source with no other rows can still appear with zero payables.
    const QString aPagar =
        QStringLiteral("SELECT dd.empresa, COALESCE(d.fri, dd.foninduso) || COALESCE(d.frg, dd.fongrupo) "
                       "|| COALESCE(d.frc, dd.foncodigo) AS fonte, COALESCE(d.frg, dd.fongrupo) AS grupo, "
                       "CAST(0 AS NUMERIC(18, 4)) AS saldo, "
                       "SUM(CASE WHEN dd.balco LIKE '3211%' THEN a.nprocessado ELSE 0 END) AS nprocessado, "
                       "SUM(CASE WHEN dd.balco LIKE '3211%' THEN a.processado ELSE 0 END) AS processado "
                       "FROM calcula_apagar(:FIM) a "
                       "JOIN despes d ON d.pkemp = a.pkemp ")
        + dm.SQL_Da_Base(QStringLiteral("d"))
        + QStringLiteral("JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db GROUP BY 1, 2, 3 ");
    // The last day of the exercise bounds both halves: the cash entries up to it and the payables
    // computed at it.
    const TMotorGerador::TValores parametros{{QStringLiteral("FIM"), Variant(QDate(dm.AnoAtu.toInt(), 12, 31))},
                                             {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    // Cash of 1000 against 200 unprocessed and 300 processed gives 1000, 500 and a balance of 500;
    // the balance may be negative. The text of caixaDoAno lands between the entity's condition and
    // GROUP BY, so it must start with AND and end with a space.
    dm.Abrir_Consulta(QStringLiteral("SELECT x.fonte, SUM(x.saldo) AS vlcaixabruta, "
                                     "SUM(x.nprocessado + x.processado) AS vlrspexerciciosanteriores, "
                                     "SUM(x.saldo) - SUM(x.nprocessado + x.processado) AS vlsaldodispcaixa FROM (")
                          + caixa + QStringLiteral("UNION ALL ") + aPagar
                          + QStringLiteral(") x WHERE x.empresa = :EMPRESA ")
                          + (regras.caixaDoAno ? regras.caixaDoAno() : QString())
                          + QStringLiteral("GROUP BY 1 ORDER BY 1"),
                      dm.CdsAux, parametros);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        IDERP_::registro20(dm);
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    // Contador has counted records 10, 11 and 20 together, so the empty-file content is written
    // only when none of them was.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

namespace IDERP_ {

// Record 11 with a three-character source and no CO code.
void registro11FonteTres(TModuloGerador& dm, const Escritores::TInscricoesIDERP::Fonte& f, const QString& seq)
{
    if (f.fonteRecurso.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) FONTE DE RECURSOS"), QStringLiteral("NÃO INFORMADO."), QString(), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, seq)
                        + Formata_Campo(QStringLiteral("ST"), 3, f.fonteRecurso)
                        + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(f.vlInscricaoFonte, 2)),
                    true);
}

} // namespace IDERP_

// Writes into a file that the caller has opened and leaves it open. It adds to dm.Contador without
// resetting it, so the caller sets the starting count.
QSet<QString> Escritores::Registros10e11_IDERP_Fonte_Tres(TModuloGerador& dm)
{
    TInscricoesIDERP inscricoes;
    Inscricoes_IDERP(dm, {}, inscricoes);
    int sequencia = 0;
    for (const TInscricoesIDERP::Empenho& e : inscricoes.empenhos) {
        ++dm.Contador;
        const QString seq = QString::number(++sequencia);
        Registro10_IDERP(dm, e, seq);
        // As in Gravar_IDERP, a commitment without unit or number gets its record 10 and no
        // sources; the marks are not tested here.
        if (e.chave.unidade.isEmpty() || e.chave.nroEmpenho.isEmpty())
            continue;
        for (const size_t f : e.fontes) {
            ++dm.Contador;
            IDERP_::registro11FonteTres(dm, inscricoes.fontes[f], seq);
        }
    }
    QSet<QString> inscritas;
    // Goes over all the sources read, so the set also holds those of commitments whose records 11
    // were left out. Repeated sources appear once.
    for (const TInscricoesIDERP::Fonte& f : inscricoes.fontes)
        inscritas.insert(f.fonteRecurso);
    return inscritas;
}

// Per entity and padded source pair: the balances of the accounts' details,
// the payables at the end of the exercise and the refundable balances of the
// extra-budget accounts; summed per source of the entity.
void Escritores::Abrir_Caixa_IDERP_Detalhes(TModuloGerador& dm)
{
    const QString zero = QStringLiteral("CAST(0 AS NUMERIC(18, 4))");
    // The first SELECT of a union names its columns, which is why only this one gives aliases to
    // the zeros. The three parts must keep the same eight columns in the same order.
    const QString caixa =
        QStringLiteral("SELECT c.empresa, LPAD(dd.foncodigo, 2, '0') AS codigo, LPAD(dd.vingrupo, 3, '0') AS grupo, ")
        + zero + QStringLiteral(" AS recolher, ") + zero + QStringLiteral(" AS ativo, ")
        + QStringLiteral("SUM(b.saldo) AS saldo, ") + zero + QStringLiteral(" AS nprocessado, ") + zero
        + QStringLiteral(" AS processado FROM ") + Caixa_Somado_Por_Detalhe_IDERP()
        + QStringLiteral("JOIN descon_detalhe dd ON dd.conta = b.conta AND dd.contad = b.contad ")
        + dm.SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral("JOIN descon c ON c.conta = dd.conta ")
        + dm.SQL_Da_Base(QStringLiteral("c")) + QStringLiteral("GROUP BY 1, 2, 3 ");
    // Fills only the last two columns. Amounts are rounded to two decimals per entity and source
    // pair, before the outer query adds them up.
    const QString aPagar =
        QStringLiteral("SELECT dd.empresa, LPAD(COALESCE(d.frc, dd.foncodigo), 2, '0') AS codigo, "
                       "LPAD(d.vingrupo, 3, '0') AS grupo, ")
        + zero + QStringLiteral(", ") + zero + QStringLiteral(", ") + zero
        + QStringLiteral(", "
                         "CAST(SUM(CASE WHEN dd.balco LIKE '3211%' THEN a.nprocessado ELSE 0 END) AS NUMERIC(14, 2)), "
                         "CAST(SUM(CASE WHEN dd.balco LIKE '3211%' THEN a.processado ELSE 0 END) AS NUMERIC(14, 2)) "
                         "FROM calcula_apagar(:FIM) a "
                         "JOIN despes d ON d.pkemp = a.pkemp ")
        + dm.SQL_Da_Base(QStringLiteral("d"))
        + QStringLiteral("JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db GROUP BY 1, 2, 3 ");
    // Types 1, 2 and 99 go to the amounts to be paid over and type 3 to the asset side; an account
    // of another type, or of none, counts as zero in both. The brackets around the OR are needed
    // because the base's condition is appended after it, and AND binds tighter than OR.
    const QString restituiveis =
        QStringLiteral("SELECT e.empresa, LPAD(e.foncodigo, 2, '0') AS codigo, LPAD(e.vingrupo, 3, '0') AS grupo, "
                       "SUM(CASE WHEN t.codtipo IN (1, 2, 99) THEN s.saldo ELSE 0 END), "
                       "SUM(CASE WHEN t.codtipo = 3 THEN s.saldo ELSE 0 END), ")
        + zero + QStringLiteral(", ") + zero + QStringLiteral(", ") + zero
        + QStringLiteral(" FROM saldo_extra_data(:INICIO, :FIM) s "
                         "JOIN extra e ON e.extra = s.extra AND e.empresa = s.empresa AND e.db = s.db "
                         "LEFT JOIN tipo_extra t ON t.codigo = e.cod_tipoextra AND t.db = e.db "
                         "WHERE (e.balco_tce LIKE '2188%' OR e.balco_tce LIKE '113%') ")
        + dm.SQL_Da_Base(QStringLiteral("e")) + QStringLiteral("GROUP BY 1, 2, 3 ");
    // The source is the second digit of the padded code and the last two of the padded group: code
    // 1 and group 5 become 01 and 005, then 105. Assets show without sign but enter the balance
    // with it: cash 1000, payables 300, 100 to pay over and assets of -50 leave 1000 - 300 - (100
    // - 50) = 650. With cash 200 and payables 300 alone the balance is -100 and its positive
    // column 0.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT SUBSTRING(x.codigo FROM 2 FOR 1) || SUBSTRING(x.grupo FROM 2 FOR 2) AS codfontrecursos, "
                       "SUM(x.saldo) AS vlcaixabruta, SUM(x.nprocessado + x.processado) AS vlrspexerciciosanteriores, "
                       "SUM(x.recolher) AS vlrestituiveisrecolher, ABS(SUM(x.ativo)) AS vlrestituiveisativofinanceiro, "
                       "SUM(x.saldo) - SUM(x.nprocessado + x.processado) - (SUM(x.recolher) + SUM(x.ativo)) "
                       "AS vlsaldodispcaixa, "
                       "MAXVALUE(0, SUM(x.saldo) - SUM(x.nprocessado + x.processado) - (SUM(x.recolher) + SUM(x.ativo))) "
                       "AS vlsaldodispcaixapositivo FROM (")
            + caixa + QStringLiteral("UNION ALL ") + aPagar + QStringLiteral("UNION ALL ") + restituiveis
            + QStringLiteral(") x WHERE x.empresa = :EMPRESA GROUP BY 1 ORDER BY 1"),
        dm.CdsAux2,
        {{QStringLiteral("INICIO"), Variant(QDate(dm.AnoAtu.toInt(), 1, 1))},
         {QStringLiteral("FIM"), Variant(QDate(dm.AnoAtu.toInt(), 12, 31))},
         {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
}

// A subquery under the alias b with one row per account and detail, summed before any join. The
// query that takes it in must supply :FIM and join on b.conta and b.contad.
QString Escritores::Caixa_Somado_Por_Detalhe_IDERP()
{
    // An entry without credit or debit sums as nothing, as it did entry by entry.
    return QStringLiteral("(SELECT o.conta, o.contad, SUM(o.credi - o.debit) AS saldo FROM ordcai o "
                          "WHERE o.dtlan <= :FIM")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("o")) + QStringLiteral(" GROUP BY o.conta, o.contad) b ");
}

QString Escritores::Caixa_Bancos_Por_Detalhe_IDERP()
{
    // Begins at FROM, so the caller puts its own SELECT before it and GROUP BY after it, using the
    // aliases b, c and dd. An account with no bank account type counts as type 1 and is taken, one
    // of type 3 is not.
    return QStringLiteral(" FROM ") + Caixa_Somado_Por_Detalhe_IDERP()
           + QStringLiteral("JOIN descon c ON c.conta = b.conta ") + TModuloGerador::SQL_Da_Base(QStringLiteral("c"))
           + QStringLiteral("JOIN descon_detalhe dd ON dd.conta = b.conta AND dd.contad = b.contad ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("dd"))
           + QStringLiteral("WHERE COALESCE(c.tipocontabancaria_ma, 1) IN (1, 2) "
                            "AND dd.balco_tce LIKE '111%' "
                            "AND dd.balco_tce NOT IN ('111110100', '111110200', '111113000', '111210100') ");
}

// Needs Abrir_Caixa_IDERP_Detalhes to have filled CdsAux2 and writes its current row only; moving
// on and counting are left to the caller.
void Escritores::Registro20_IDERP_Fonte_Tres(TModuloGerador& dm, std::initializer_list<const char*> valores)
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString fonte = cds.FieldByName(QStringLiteral("CODFONTRECURSOS")).AsString();
    if (fonte.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) FONTE DE RECURSOS"), QStringLiteral("NÃO INFORMADO."), QString(), false});
    QString linha = Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                    + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                    + Formata_Campo(QStringLiteral("ST"), 3, fonte);
    // The names are columns of that query, and their order is the order of the amounts in the
    // line, so each year can choose which totals it sends.
    for (const char* valor : valores) {
        const double v = cds.FieldByName(QString::fromLatin1(valor)).AsFloat();
        linha += Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(Arredonda(v, 2), 2));
    }
    dm.Gravar_Linha(linha, true);
}

std::vector<TRegraLida> Escritores::Regras_IDERP(const TRegrasIDERP& regras)
{
    // The listing is made by hand: a new flag in TRegrasIDERP shows up here only when a line is
    // added for it.
    const QString p = QStringLiteral("arquivos/AM/IDERP/IDERP.h TRegrasIDERP");
    return {Regra_Valor(p, "dataNaChave", regras.dataNaChave),
            Regra_Valor(p, "fontesSoComMarcas", regras.fontesSoComMarcas)};
}
