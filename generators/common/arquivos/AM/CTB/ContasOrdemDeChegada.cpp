// CTB with the balances in the order they first came; see
// ContasOrdemDeChegada.h.
#include "generators/common/arquivos/AM/CTB/ContasOrdemDeChegada.h"

#include "generators/common/arquivos/AM/CTB/ContasTresFontes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <vector>

namespace ContasOrdemDeChegada {

using namespace ContasBancarias;

// A transfer between two accounts, not made by a credit order.
QString Transferencia()
{
    return QStringLiteral("(E.NTRANSF IS NOT NULL AND E.ORDCRE IS NULL AND T.CONTAORIGEM <> T.CONTADESTINO)");
}

QString Tipo_Movimento(const QString& correcao)
{
    return QStringLiteral(
               "CASE"
               " WHEN E.CREDIT > 0 AND %S AND %A <> 2 AND D.CODRE NOT LIKE '9%' AND D.EXTRA = 'N' THEN '01'"
               " WHEN E.CREDIT > 0 AND %S AND %A = 2 AND D.EXTRA = 'N' THEN '04'"
               " WHEN E.CREDIT > 0 AND %T AND %A <> 2 AND COALESCE(AO.TIPOCONTABANCARIA_MA, 1) = 2 THEN '07'"
               " WHEN E.CREDIT > 0 AND %T AND %A = 2 THEN '09'"
               " WHEN E.CREDIT > 0 AND %T THEN '05'"
               " WHEN (E.CREDIT > 0 OR E.DEBIT < 0) AND EMP.TIPO = 1 AND C.TRANSFENTIDADE IS NOT NULL THEN '12'"
               " WHEN (E.CREDIT < 0 OR E.DEBIT > 0) AND EMP.TIPO = 1 AND C.TRANSFENTIDADE IS NOT NULL THEN '13'"
               " WHEN E.CREDIT < 0 AND %S AND %N AND %A <> 2 AND D.EXTRA = 'N' THEN '02'"
               " WHEN E.CREDIT > 0 AND %S AND %N AND %A <> 2 AND D.EXTRA = 'N' THEN '16'"
               " WHEN E.CREDIT < 0 AND %S AND %N AND %A = 2 AND D.EXTRA = 'N' THEN '10'"
               " WHEN E.CREDIT < 0 AND %S AND D.CODRE NOT LIKE '1325%' AND D.CODRE NOT LIKE '1326%'"
               " AND D.CODRE NOT LIKE '1327%' AND D.CODRE NOT LIKE '1328%' AND D.EXTRA = 'N'"
               " AND R.FICHADEDUZ IS NULL THEN '03'"
               " WHEN E.DEBIT > 0 AND %T AND %A <> 2 AND COALESCE(AD.TIPOCONTABANCARIA_MA, 1) = 2 THEN '09'"
               " WHEN E.DEBIT > 0 AND %T AND %A = 2 THEN '07'"
               " WHEN E.DEBIT > 0 AND %T THEN '06'"
               " WHEN (E.CHEQN IS NULL OR E.CHEQN <> 'DESCON') AND %S AND E.DEBIT > 0 THEN '08'")
               .replace(QStringLiteral("%S"), QStringLiteral("E.NTRANSF IS NULL"))
               .replace(QStringLiteral("%T"), Transferencia())
               .replace(QStringLiteral("%N"), QStringLiteral("D.CODRE LIKE '9%'"))
               .replace(QStringLiteral("%A"), Tipo_Conta("DC"))
           + correcao + QStringLiteral(" ELSE '99' END");
}

// The cash book of the period with what classifies its entries: the
// entry E, its detail DD and account DC, its receipt on that account and
// detail R (revenue detail D, the deduced one DED and their codes RT and
// RT_DED), its transfer T (the origin's and the destination's detail TOD
// and TDD, their accounts AO and AD), its credit order's line on that
// account and detail C and the account's entity EMP.
QString Livro_Caixa()
{
    return QStringLiteral(" FROM LIVRO_CAIXA(:SINI, :FIM) E"
                          " JOIN DESCON_DETALHE DD ON DD.CONTA = E.CONTA AND DD.CONTAD = E.CONTAD AND DD.DB = E.DB"
                          " JOIN DESCON DC ON DC.CONTA = E.CONTA AND DC.DB = DD.DB LEFT JOIN RECEIT R ON ")
           + TModuloGerador::SQL_Igual_Chave(QStringLiteral("R.ORDCRE"), QStringLiteral("E.ORDCRE"))
           + QStringLiteral(" AND R.CONTA = E.CONTA AND R.CONTAD = E.CONTAD AND R.DB = DD.DB"
                            " LEFT JOIN RECDIS D ON D.FICHA = R.FICHA AND D.DB = DD.DB"
                            " LEFT JOIN RECDIS DED ON DED.FICHA = R.FICHADEDUZ AND DED.DB = DD.DB"
                            " LEFT JOIN RECTAB RT ON RT.PK_RECTAB = D.FK_RECTAB AND RT.DB = DD.DB"
                            " LEFT JOIN RECTAB RT_DED ON RT_DED.PK_RECTAB = DED.FK_RECTAB AND RT_DED.DB = DD.DB"
                            " LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = E.NTRANSF AND T.DB = DD.DB"
                            " LEFT JOIN DESCON_DETALHE TOD ON TOD.CONTA = T.CONTAORIGEM AND TOD.CONTAD = T.CONTADORIGEM"
                            " AND TOD.DB = DD.DB"
                            " LEFT JOIN DESCON_DETALHE TDD ON TDD.CONTA = T.CONTADESTINO AND TDD.CONTAD = T.CONTADDESTINO"
                            " AND TDD.DB = DD.DB"
                            " LEFT JOIN ORDCRE C ON C.ORDCRE = E.ORDCRE AND C.CONTA = E.CONTA AND C.CONTAD = E.CONTAD"
                            " AND C.DB = DD.DB"
                            " LEFT JOIN DESCON AO ON AO.CONTA = T.CONTAORIGEM AND AO.DB = DD.DB"
                            " LEFT JOIN DESCON AD ON AD.CONTA = T.CONTADESTINO AND AD.DB = DD.DB"
                            " LEFT JOIN TABEMPRESA EMP ON EMP.EMPRESA = DC.EMPRESA AND EMP.DB = DD.DB");
}

// The entity's bank accounts whose entries count (over DC).
QString Contas_Da_Entidade()
{
    return QStringLiteral(" WHERE (COALESCE(E.DEBIT, 0) <> 0 OR COALESCE(E.CREDIT, 0) <> 0) AND DC.EMPRESA = :EMPRESA AND ")
           + Tipo_Conta("DC") + QStringLiteral(" <> 0");
}

QStringList Conta_Registrada(TClientDataSet& c, const PartesConta& partes)
{
    const int tipo = c.FieldByName(QStringLiteral("TIPO")).AsInteger();
    // A court number of blanks is none: the agreement's own number goes.
    QString nroConvenio = texto(c, "NUMCONV_PADRAOTCE");
    if (nroConvenio.isEmpty())
        nroConvenio = texto(c, "NUMCONV");
    // Only an investment account has an investment kind.
    return {texto(c, "CODCTB"),
            texto(c, "BANCO"),
            partes.agencia,
            partes.agenciaDV,
            partes.conta,
            partes.contaDV,
            Completa_Zeros(QString::number(tipo), 2),
            tipo == 2 ? texto(c, "TIPOAPLICMG") : QString(),
            QString(),
            c.FieldByName(QStringLiteral("NOME_COMPLETO")).AsString().left(50),
            texto(c, "NUMCONV").isEmpty() ? QStringLiteral("2") : QStringLiteral("1"),
            nroConvenio,
            data(c, "DTASSI")};
}

namespace ContasOrdemDeChegada_ {

QString campo(const char* tipo, int largura, const QString& v)
{
    return Formata_Campo(QString::fromLatin1(tipo), largura, v);
}

// Record 10: the accounts opened in the month at their registered agency,
// one per agreement of kinds 4 to 7, read and checked before any line.
std::vector<QStringList> contasAbertas(TModuloGerador& dm, const Periodo& p, const TAno& ano)
{
    std::vector<QStringList> contas;
    const bool partesSeparadas = Partes_Separadas();
    TClientDataSet& c = dm.CdsAux;
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + Codigo_Conta("dc") + QStringLiteral(" AS CODCTB, ") + Tipo_Conta("dc")
                          + QStringLiteral(" AS TIPO, dc.BANCO, dc.AGENCIA, dc.CONTAC, dc.AGENCIA_XML, dc.DVAGENCIA_XML, "
                                           "dc.CONTA_XML, dc.DV_CONTA_XML, dc.TIPOAPLICMG, dc.NOME_COMPLETO, ag.DVAGENCIA, "
                                           "cv.NUMCONV, cv.NUMCONV_PADRAOTCE, cv.DTASSI FROM DESCON dc ")
                          + Agencia_Da_Conta()
                          + QStringLiteral("LEFT JOIN CADCONV cv ON cv.CONTA = dc.CONTA AND cv.DB = dc.DB "
                                           "AND cv.TIPO BETWEEN 4 AND 7 WHERE dc.EMPRESA = :EMPRESA AND ")
                          + Tipo_Conta("dc") + QStringLiteral(" <> 0 AND CAST(dc.DTLAN AS DATE) BETWEEN :INI AND :FIM")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("dc"))
                          + QStringLiteral(" ORDER BY dc.CONTA, cv.PK_CADCONV"),
                      c, p.valores({"EMPRESA", "INI", "FIM"}));
    for (; !c.Eof(); c.Next()) {
        const PartesConta partes = Partes_Da_Conta(c, partesSeparadas, &Segunda_Parte);
        if (ano.conta10) {
            contas.push_back(ano.conta10(dm, c, partes));
            continue;
        }
        QStringList f = Conta_Registrada(c, partes);
        // A cash account is at bank "900" and has no agreement.
        if (f[6] == QLatin1String("03")) {
            f[1] = QStringLiteral("900");
            f[10] = QStringLiteral("2");
            f[11].clear();
            f[12].clear();
        }
        Verificar_Conta10(dm, texto(c, "CONTAC"), f[1], partes, f[9]);
        contas.push_back(f);
    }
    c.Close();
    return contas;
}

// The distinct texts of one column of the cash book, numbered as first
// met, and their places in the working sets' order: a row's key of
// numbers sorts and groups as its texts would.
class Textos {
public:
    explicit Textos(qsizetype linhas = 0) { numeros_.reserve(linhas); }
    int numero(const QString& t)
    {
        const auto it = numeros_.constFind(t);
        if (it != numeros_.cend())
            return *it;
        numeros_.insert(t, int(textos_.size()));
        textos_.push_back(t);
        return int(textos_.size()) - 1;
    }
    const QString& texto(int n) const { return textos_[size_t(n)]; }
    // Each text's place in the order of the texts.
    std::vector<int> lugares() const
    {
        std::vector<int> ordem(textos_.size());
        std::iota(ordem.begin(), ordem.end(), 0);
        std::sort(ordem.begin(), ordem.end(), [this](int a, int b) {
            return MenorExato::compara(textos_[size_t(a)], textos_[size_t(b)]) < 0;
        });
        std::vector<int> lugar(textos_.size());
        int l = 0;
        for (size_t i = 0; i < ordem.size(); ++i) {
            if (i > 0 && MenorExato::compara(textos_[size_t(ordem[i - 1])], textos_[size_t(ordem[i])]) != 0)
                ++l;
            lugar[size_t(ordem[i])] = l;
        }
        return lugar;
    }

private:
    QHash<QString, int> numeros_;
    std::vector<QString> textos_;
};

// An entry as it counts once: the numbers of its movement's fields up to
// the other account's source, of the entry and of its receipt.
struct Vez {
    std::array<int, 8> n;
    friend bool operator==(const Vez& a, const Vez& b) { return a.n == b.n; }
    friend size_t qHash(const Vez& v, size_t semente = 0) { return qHashRange(v.n.begin(), v.n.end(), semente); }
};

// The cash book's fields read on every row, found once by name.
struct CamposMovimento {
    explicit CamposMovimento(TClientDataSet& c)
        : conta(c.FieldByName(QStringLiteral("CONTA"))), fonte(c.FieldByName(QStringLiteral("FONTE"))),
          tipoMov(c.FieldByName(QStringLiteral("TIPOMOV"))), tipo(c.FieldByName(QStringLiteral("TIPO"))),
          outra(c.FieldByName(QStringLiteral("OUTRACONTA"))), fonteOutra(c.FieldByName(QStringLiteral("FONTEOUTRA"))),
          ident(c.FieldByName(QStringLiteral("IDENT"))), natureza(c.FieldByName(QStringLiteral("NATUREZA"))),
          lanc(c.FieldByName(QStringLiteral("NLANC"))), ordem(c.FieldByName(QStringLiteral("ORDPG"))),
          receita(c.FieldByName(QStringLiteral("RECEITA"))), varec(c.FieldByName(QStringLiteral("VAREC"))),
          valor(c.FieldByName(QStringLiteral("VALOR")))
    {
    }
    // As Valor_Do_Tipo: a receipt's value for the revenue kinds (less for
    // the deductions), else the entry's.
    Decimal valorDoTipo(const QString& tipo) const
    {
        const auto de = [](const TField& x) { return x.IsNull() ? Decimal() : x.AsCurrency(); };
        if (tipo == QLatin1String("01") || tipo == QLatin1String("04"))
            return de(varec);
        if (tipo == QLatin1String("02") || tipo == QLatin1String("03"))
            return -de(varec);
        return de(valor);
    }
    TField &conta, &fonte, &tipoMov, &tipo, &outra, &fonteOutra, &ident, &natureza, &lanc, &ordem, &receita, &varec,
        &valor;
};

// A balance row: account code and source; its two balances.
struct Saldo20 {
    QStringList chave;
    Decimal inicial;
    Decimal final_;
};

// The balances in the order their rows first came (the opening balances,
// then the pairs the closing ones add), each found by its key.
class Saldos20 {
public:
    Saldo20& de(const QStringList& chave)
    {
        const auto [it, novo] = lugares_.try_emplace(chave, lista_.size());
        if (novo)
            lista_.push_back({chave, {}, {}});
        return lista_[it->second];
    }
    void tirar(const Saldo20& s)
    {
        const size_t i = size_t(&s - lista_.data());
        lugares_.erase(s.chave);
        lista_.erase(lista_.begin() + std::ptrdiff_t(i));
        for (auto& [chave, lugar] : lugares_)
            if (lugar > i)
                --lugar;
    }
    const std::vector<Saldo20>& lista() const { return lista_; }

private:
    std::vector<Saldo20> lista_;
    std::map<QStringList, size_t, MenorExato> lugares_;
};

// The sums of the active accounts' details (CREDI - DEBIT) dated `limite`,
// by account code and source.
void somas(TModuloGerador& dm, const Periodo& p, const QString& limite, bool final_, Saldos20& saldos,
           const TAno& ano)
{
    TClientDataSet& q = dm.CdsAux1;
    dm.Abrir_Consulta(
        QStringLiteral("SELECT CODCTB, FONTE, SUM(VALOR) AS VALOR FROM (SELECT ") + Codigo_Conta("a")
            + QStringLiteral(" AS CODCTB, ") + dm.SQL_Fonte_Recurso(QStringLiteral("c"), false)
            + QStringLiteral(" AS FONTE, b.VALOR") + Livro_Somado_Por_Detalhe(limite)
            + QStringLiteral(") GROUP BY 1, 2 ORDER BY 1, 2"),
        q, final_ ? p.valores({"EMPRESA", "MES", "ANO", "FIM"}) : p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));
    for (; !q.Eof(); q.Next()) {
        const QStringList chave{texto(q, "CODCTB"), texto(q, "FONTE")};
        Saldo20& s = saldos.de(chave);
        (final_ ? s.final_ : s.inicial) += dinheiro(q, "VALOR");
        if (final_ && ano.semSaldo && ano.semSaldo(chave[1], s.inicial, s.final_))
            saldos.tirar(s);
    }
    q.Close();
}

// Keys of the working sets, compared as spelled: a movement row (21) by
// account, source, direction, type, other account and its source; a
// revenue row (22) by its movement's code, deduction flag, identifier,
// nature and source.
enum { kConta, kFonte, kTipoMov, kTipoES, kOutra, kFonteOutra };
using Linhas21 = std::map<QStringList, Movimento, MenorExato>;
using Linhas22 = std::map<QStringList, Decimal, MenorExato>;

// The month's cash book by kind of movement, and the revenue natures of
// the revenue kinds.
void movimentos(TModuloGerador& dm, const Periodo& p, const TAno& ano, Linhas21& linhas, Linhas22& receitas)
{
    const QString transf = Transferencia();
    const QString debito = QStringLiteral("COALESCE(E.DEBIT, 0) > 0");
    const QString outraConta = QStringLiteral("CASE WHEN %1 THEN T.CONTADESTINO ELSE T.CONTAORIGEM END").arg(debito);
    const QString outroDetalhe =
        QStringLiteral("CASE WHEN %1 THEN T.CONTADDESTINO ELSE T.CONTADORIGEM END").arg(debito);
    const QString naturezaDe = QStringLiteral("SUBSTRING(REPLACE(%1.CODRE_ORIGEM, '.', '') FROM 1 FOR 8)");
    TClientDataSet& cds = dm.CdsAux3;
    dm.Abrir_Consulta(
        QStringLiteral("SELECT E.REG AS NLANC, E.ORDPG, R.NLANC AS RECEITA, R.VAREC, "
                       "CASE WHEN E.DEBIT < 0 THEN '1' WHEN E.CREDIT < 0 THEN '2' WHEN E.DEBIT > 0 THEN '2' "
                       "ELSE '1' END AS TIPOMOV, "
                       "ABS(CASE WHEN COALESCE(E.DEBIT, 0) < 0 THEN E.DEBIT WHEN COALESCE(E.CREDIT, 0) < 0 "
                       "THEN E.CREDIT WHEN COALESCE(E.DEBIT, 0) > 0 THEN E.DEBIT ELSE E.CREDIT END) AS VALOR, ")
            + Codigo_Conta("DC") + QStringLiteral(" AS CONTA, ") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
            + QStringLiteral(" AS FONTE, CASE WHEN ") + transf + QStringLiteral(" THEN ") + Codigo_Conta("OC")
            + QStringLiteral(" END AS OUTRACONTA, CASE WHEN ") + transf + QStringLiteral(" THEN ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("OD"), false)
            + QStringLiteral(" END AS FONTEOUTRA, "
                             "CASE WHEN D.CODRE LIKE '9%' THEN SUBSTRING(D.CODRE FROM 1 FOR 2) END AS IDENT, "
                             "CASE WHEN R.FICHADEDUZ IS NOT NULL THEN ")
            + naturezaDe.arg(QStringLiteral("RT_DED")) + QStringLiteral(" ELSE ") + naturezaDe.arg(QStringLiteral("RT"))
            + QStringLiteral(" END AS NATUREZA, ") + Tipo_Movimento(ano.correcao ? ano.correcao(dm) : QString())
            + QStringLiteral(" AS TIPO") + Livro_Caixa() + QStringLiteral(" LEFT JOIN DESCON OC ON OC.CONTA = ")
            + outraConta + QStringLiteral(" AND OC.DB = DD.DB LEFT JOIN DESCON_DETALHE OD ON OD.CONTA = ") + outraConta
            + QStringLiteral(" AND OD.CONTAD = ") + outroDetalhe + QStringLiteral(" AND OD.DB = DD.DB")
            + Contas_Da_Entidade() + QStringLiteral(" AND CAST(DC.DTLAN AS DATE) <= :FIM") + Nao_Encerrada("DC")
            + TModuloGerador::SQL_Da_Base(QStringLiteral("E")),
        cds, p.valores({"EMPRESA", "MES", "ANO", "SINI", "FIM"}));

    // The groups in the order the movements are numbered: account, source,
    // direction, kind (their fields compared as spelled). An entry counts once in its movement
    // row, each of its receipts once in the revenue of the revenue kinds.
    enum { gConta, gFonte, gTipoMov, gTipo, gOutra, gFonteOutra, gIdent, gNatureza, gLanc, gOrdem, gCampos };
    using Chave = std::array<int, gCampos>;
    // A row counted: its texts' numbers, then their places.
    struct Linha {
        Chave chave;
        Chave lugar;
        Decimal valor;
    };
    const qsizetype total = cds.RecordCount();
    std::array<ContasOrdemDeChegada_::Textos, gCampos> textos;
    for (ContasOrdemDeChegada_::Textos& t : textos)
        t = ContasOrdemDeChegada_::Textos(total);
    ContasOrdemDeChegada_::Textos receitasDoCaixa(total);
    std::vector<Linha> contadas;
    contadas.reserve(size_t(total));
    QSet<ContasOrdemDeChegada_::Vez> contados;
    contados.reserve(total);
    const ContasOrdemDeChegada_::CamposMovimento f(cds);
    const std::array<const TField*, gCampos> campos{&f.conta, &f.fonte, &f.tipoMov,  &f.tipo, &f.outra,
                                                    &f.fonteOutra, &f.ident, &f.natureza, &f.lanc, &f.ordem};
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (; !cds.Eof(); cds.Next()) {
        Linha l;
        for (int i = 0; i < gCampos; ++i)
            l.chave[size_t(i)] = textos[size_t(i)].numero(campos[size_t(i)]->AsString().trimmed());
        const QString& codigo = textos[gTipo].texto(l.chave[gTipo]);
        const bool receita = codigo == QLatin1String("01") || codigo == QLatin1String("04")
                             || codigo == QLatin1String("02") || codigo == QLatin1String("03");
        ContasOrdemDeChegada_::Vez vez;
        std::copy_n(l.chave.begin(), gIdent, vez.n.begin());
        vez.n[gIdent] = l.chave[gLanc];
        vez.n[gIdent + 1] = receitasDoCaixa.numero(receita ? f.receita.AsString().trimmed() : QString());
        const qsizetype antes = contados.size();
        contados.insert(vez);
        if (contados.size() == antes)
            continue;
        l.valor = f.valorDoTipo(codigo);
        contadas.push_back(l);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    cds.Close();

    std::array<std::vector<int>, gCampos> lugares;
    for (int i = 0; i < gCampos; ++i)
        lugares[size_t(i)] = textos[size_t(i)].lugares();
    for (Linha& l : contadas)
        for (size_t i = 0; i < gCampos; ++i)
            l.lugar[i] = lugares[i][size_t(l.chave[i])];
    const auto menor = [](const Linha& a, const Linha& b) { return a.lugar < b.lugar; };
    std::stable_sort(contadas.begin(), contadas.end(), menor);

    int numero = 0;
    // Consecutive groups spelled alike up to their other account's source go
    // to one movement row; alike up to their nature too, to one revenue.
    const Chave* anterior = nullptr;
    Linhas21::iterator m;
    QString codigo;
    Linhas22::iterator r22 = receitas.end();
    for (auto g = contadas.begin(); g != contadas.end();) {
        const Chave& c = g->chave;
        Decimal soma = g->valor;
        for (++g; g != contadas.end() && g->lugar == (g - 1)->lugar; ++g)
            soma += g->valor;
        if (soma.isZero())
            continue;
        const auto texto = [&](int i) -> const QString& { return textos[size_t(i)].texto(c[size_t(i)]); };
        const QString& fonte = texto(gFonte);
        const bool mesmaLinha = anterior && std::equal(c.begin(), c.begin() + gIdent, anterior->begin());
        const bool mesmaReceita = mesmaLinha && r22 != receitas.end() && c[gIdent] == (*anterior)[gIdent]
                                  && c[gNatureza] == (*anterior)[gNatureza];
        if (!mesmaLinha) {
            const QString& outra = texto(gFonteOutra);
            codigo = ano.tipoAgrupado ? ano.tipoAgrupado(texto(gTipo), texto(gTipoMov), fonte, outra) : texto(gTipo);
            const QStringList chave{texto(gConta), fonte, texto(gTipoMov), codigo, texto(gOutra), outra};
            m = linhas.find(chave);
            if (m == linhas.end()) {
                m = linhas.emplace(chave, Movimento{}).first;
                m->second.codReduzido = QString::number(++numero);
                if (codigo == QLatin1String("99"))
                    m->second.descricao = QStringLiteral("Outras movimentações");
            }
        }
        anterior = &c;
        m->second.valor += soma;
        if (!Eh_Receita(codigo)) {
            r22 = receitas.end();
            continue;
        }
        if (!mesmaReceita) {
            const bool deducao = codigo == QLatin1String("02") || codigo == QLatin1String("16");
            r22 = receitas
                      .try_emplace({m->second.codReduzido, deducao ? QStringLiteral("1") : QStringLiteral("2"),
                                    deducao ? texto(gIdent) : QString(), texto(gNatureza), fonte})
                      .first;
        }
        r22->second += soma;
    }
}

void registro20(TModuloGerador& dm, const Saldo20& s)
{
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("20")) + campo("TF", 2, dm.CodigoSicom) + campo("ST", 20, s.chave[0])
                        + campo("TF", 3, s.chave[1]) + campo("VL", 14, valor(s.inicial))
                        + campo("VL", 14, valor(s.final_)),
                    true);
}

void registro21(TModuloGerador& dm, const QStringList& m, const Movimento& mov)
{
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("21")) + campo("ST", 20, m[kConta]) + campo("TF", 3, m[kFonte])
                        + campo("ST", 15, mov.codReduzido) + campo("TF", 1, m[kTipoMov]) + campo("TF", 2, m[kTipoES])
                        + campo("ST", 50, mov.descricao) + campo("VL", 14, valor(mov.valor))
                        + campo("ST", 20, m[kOutra]) + campo("ST", 3, m[kFonteOutra]),
                    true);
}

void registro22(TModuloGerador& dm, const QStringList& r, const Decimal& v)
{
    dm.Gravar_Linha(campo("TF", 2, QStringLiteral("22")) + campo("ST", 15, r[0]) + campo("IN", 1, r[1])
                        + campo("ST", 2, r[2]) + campo("ST", 8, r[3]) + campo("ST", 3, r[4])
                        + campo("VL", 14, valor(v)),
                    true);
}

} // namespace ContasOrdemDeChegada_

void Gerar(TModuloGerador& dm, const TAno& ano)
{
    using ContasOrdemDeChegada_::Linhas21;
    using ContasOrdemDeChegada_::Linhas22;
    using ContasOrdemDeChegada_::Saldo20;
    using ContasOrdemDeChegada_::kConta;
    using ContasOrdemDeChegada_::kFonte;
    using ContasOrdemDeChegada_::kTipoES;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const Periodo p = Periodo_Do_Mes(dm);

    const std::vector<QStringList> contas10 = ContasOrdemDeChegada_::contasAbertas(dm, p, ano);
    ContasOrdemDeChegada_::Saldos20 saldos;
    ContasOrdemDeChegada_::somas(dm, p, QStringLiteral("< :SINI"), false, saldos, ano);
    ContasOrdemDeChegada_::somas(dm, p, QStringLiteral("<= :FIM"), true, saldos, ano);

    if (ano.conferir)
        ano.conferir(dm, p);

    Linhas21 linhas;
    Linhas22 receitas;
    ContasOrdemDeChegada_::movimentos(dm, p, ano, linhas, receitas);

    for (const QStringList& c : contas10) {
        Registro10_Tres(dm, c);
        ++dm.Contador;
    }
    for (const Saldo20& s : saldos.lista()) {
        ContasOrdemDeChegada_::registro20(dm, s);
        ++dm.Contador;
        // The movements of a balance's account and source come together in
        // the ordered keys, from the first not below those two.
        for (auto it = linhas.lower_bound(QStringList{s.chave[0], s.chave[1]});
             it != linhas.end() && MenorExato::compara(it->first[kConta], s.chave[0]) == 0
             && MenorExato::compara(it->first[kFonte], s.chave[1]) == 0;
             ++it) {
            const auto& [m, mov] = *it;
            if (mov.valor.isZero())
                continue;
            if (ano.registro21)
                ano.registro21(dm, m, mov);
            else
                ContasOrdemDeChegada_::registro21(dm, m, mov);
            ++dm.Contador;
            if (!Eh_Receita(m[kTipoES]))
                continue;
            // The number is digits only: its revenues come together.
            for (auto r22 = receitas.lower_bound(QStringList{mov.codReduzido});
                 r22 != receitas.end() && r22->first[0] == mov.codReduzido; ++r22) {
                const auto& [r, v] = *r22;
                if (ano.registro22)
                    ano.registro22(dm, r, v);
                else
                    ContasOrdemDeChegada_::registro22(dm, r, v);
                ++dm.Contador;
            }
        }
    }
    if (ano.depoisDosSaldos)
        ano.depoisDosSaldos(dm);
    if (ano.alteradas)
        ano.alteradas(dm, p);
    else
        Gravar_Alteradas(dm, p);
    Gravar_Encerradas_Tres(dm, p);
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace ContasOrdemDeChegada
