// The detail key of a trial-balance current account: the account, the fund
// and the columns of its current-account type, each followed by ";".
#include "generators/common/modulo/TModuloBalancete.h"
#include "generators/common/modulo/TModuloBalanceteTipo29.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/FuncoesTexto.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TField.h"
#include "platform/text/Regional.h"

#include <QStringList>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ChavesContaCorrente_ {

// Type-20 accounts that keep the year of the commitment.
const QStringList kContasAno20 = {
    QStringLiteral("753300000"), QStringLiteral("753400000"), QStringLiteral("853310000"), QStringLiteral("853320000"),
    QStringLiteral("853330000"), QStringLiteral("853340000"), QStringLiteral("853350000"), QStringLiteral("853360000"),
    QStringLiteral("853380000"), QStringLiteral("853410000"), QStringLiteral("853420000"), QStringLiteral("853430000"),
    QStringLiteral("853450000")};

// Pads on the left and never cuts: 7 at width 4 gives "0007", while 12345 at width 4 stays
// "12345".
QString zeros(qint64 n, int largura)
{
    // A month's keys pad a number or two per row: no format text to parse.
    if (n >= 0)
        return QString::number(n).rightJustified(largura, QLatin1Char('0'));
    return QStringLiteral("%1").arg(n, largura, 10, QLatin1Char('0'));
}

// A whole number of the column, 0 when blank.
qint64 inteiro(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? 0 : Regional::StrToInt64(t);
}

// A column's name as text, made once per name rather than once per row.
const QString& nome_coluna(const char* nome)
{
    // The map is keyed on the address of the name, not on its text, so callers must pass string
    // literals or text that is neither freed nor rewritten; a reused buffer would get back the
    // name first stored for that address. Being per thread, it needs no lock. The reference
    // returned stays valid as the map grows, since an unordered_map does not move its elements,
    // and each call for a name yields the same text buffer, which the quick search of Colunas_De
    // relies on.
    thread_local std::unordered_map<const char*, QString> nomes;
    auto [i, novo] = nomes.try_emplace(nome);
    if (novo)
        i->second = QString::fromLatin1(nome);
    return i->second;
}

// One row seen through its column reader, with the rules for deriving the key's units, natures and
// sources. It holds references to both the reader and the context, so it must not outlive the call
// that made it.
struct TLinha {
    const TModuloBalancete::TLerColuna& ler;
    const TModuloBalancete::TContextoChave& ctx;

    // A column the row must have: its absence is the query's fault.
    QString operator()(const char* nome) const
    {
        const QString& n = nome_coluna(nome);
        std::optional<QString> v = ler(n);
        if (!v)
            throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(n));
        return std::move(*v);
    }
    // Tells whether the query has the column at all; a column that is there but blank still counts
    // as present.
    bool tem(const char* nome) const { return ler(nome_coluna(nome)).has_value(); }

    // CODTCE wins and is returned untrimmed, as read; CODLO is looked at when CODTCE is blank.
    QString unidade() const
    {
        const QString codtce = (*this)("CODTCE");
        if (!codtce.trimmed().isEmpty())
            return codtce;
        return unidade_codlo();
    }
    QString unidade_codlo() const { return TModuloBalancete::Unidade_Codlo((*this)("CODLO")); }
    QString natureza_despesa() const { return TModuloBalancete::Natureza_Despesa((*this)("CDCATEC")); }
    // Characters 11 and 12 of CDCATEC, counted on the raw text; a shorter code gives an empty or
    // one-character result and no error.
    QString subelemento() const { return (*this)("CDCATEC").mid(10, 2); }
    // Eight digits of the revenue code. A code beginning with "9" first loses its two leading
    // digits: "9517180111" gives "17180111", while "1718011100" gives "17180111".
    QString natureza_receita() const
    {
        const QString d = Somente_Numeros((*this)("CODRE"));
        return d.startsWith(QLatin1Char('9')) ? d.mid(2, 8) : d.left(8);
    }
    // In January a source of the old form is rebuilt from its columns.
    QString fonte_mes01() const
    {
        const QString f = (*this)("FONTERECURSO");
        // Builds three characters, the second of FONCODIGO and then the second and third of
        // VINGRUPO: "01" and "0110" give "1" and "11", so "111". A source of seven characters or
        // more, or a month other than January, skips this and is returned as read.
        if (f.size() < 7 && ctx.Janeiro())
            return (*this)("FONCODIGO").mid(1, 1) + (*this)("VINGRUPO").mid(1, 2);
        return f;
    }
    // A blank FONRO becomes "0000", not an empty column, because inteiro turns blank into 0 before
    // the padding.
    QString co() const { return zeros(inteiro((*this)("FONRO")), 4); }
    // For queries that may not select FONRO: without the column the key gets an empty field, where
    // co() would throw.
    QString co_opcional() const { return tem("FONRO") ? co() : QString(); }
};

// The unit of a transfer's body, receiving or granting: the organisation in two digits followed by
// the unit. When either part is blank, CODLO_REPASSE stands in for the whole value.
QString unidade_24(const TLinha& l, bool recebedor)
{
    if (recebedor) {
        const QString org = l("ORG_RECEBEDOR"), und = l("UND_RECEBEDOR");
        if (org.trimmed().isEmpty() || und.trimmed().isEmpty())
            return l("CODLO_REPASSE");
        // A receiving unit from 1000 to 9998 stands alone in five digits, without the
        // organisation: 1234 gives "01234". Any other is joined to it: organisation 2 and unit 15
        // give "02015".
        const qint64 u = inteiro(und);
        if (u >= 1000 && u <= 9998)
            return zeros(u, 5);
        return zeros(inteiro(Somente_Numeros(org)), 2) + zeros(u, 3);
    }
    const QString org = l("CODIGO_ORG"), und = l("COD_UNID");
    if (org.trimmed().isEmpty() || und.trimmed().isEmpty())
        return l("CODLO_REPASSE");
    const qint64 u = inteiro(und);
    // On the granting side the organisation is kept whatever the unit's size; the unit just widens
    // from three digits to six. Organisation 2 gives "02015" with unit 15 and "02001234" with unit
    // 1234.
    return zeros(inteiro(Somente_Numeros(org)), 2) + zeros(u, u < 1000 ? 3 : 6);
}

// The key as its columns come, each followed by ";", written straight into
// one text: a month's journal builds one per row.
struct TCampos {
    // Text may be put here directly, as the account and fund prefix is, without the key counting
    // as having columns.
    QString texto;
    bool vazio = true;
    // An empty column still writes its ";", so later columns keep their position in the key.
    TCampos& operator<<(const QString& c)
    {
        texto += c;
        texto += QLatin1Char(';');
        vazio = false;
        return *this;
    }
    TCampos& operator<<(const QStringList& l)
    {
        for (const QString& c : l)
            *this << c;
        return *this;
    }
    // Reports whether a column was ever appended, not whether the text is empty: a key holding
    // just its prefix is still empty in this sense.
    bool isEmpty() const { return vazio; }
};
// The person's document type: "1" and "2" swapped, any other value as read.
QString tipo_pessoa(const QString& lido)
{
    const QString t = lido.trimmed();
    if (t == QLatin1String("1"))
        return QStringLiteral("2");
    if (t == QLatin1String("2"))
        return QStringLiteral("1");
    return lido;
}

} // namespace ChavesContaCorrente_

bool TModuloBalancete::Conta_Com_Ano_Tipo20(const QString& conta)
{
    return ChavesContaCorrente_::kContasAno20.contains(conta);
}

// Keeps the same rule as TLinha for code that has no row object: a column the reader does not know
// raises EDatabaseError, and a blank one is returned as it is.
QString TModuloBalancete::Coluna_Detalhe(const TLerColuna& ler, const char* nome)
{
    std::optional<QString> v = ler(ChavesContaCorrente_::nome_coluna(nome));
    if (!v)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(QString::fromLatin1(nome)));
    return std::move(*v);
}

// Gives 0 when Somente_Numeros leaves nothing that converts, including a number too large for 64
// bits, so a malformed code raises no error here.
qint64 TModuloBalancete::Numero_Codigo(const QString& codigo)
{
    return Regional::TryStrToInt64(Somente_Numeros(codigo)).value_or(0);
}

// The code passes through a number, so its own leading zeros do not count towards the width:
// "00012" at width 4 gives "0012". Longer numbers are not cut, and a code without digits gives all
// zeros.
QString TModuloBalancete::Numero_Com_Zeros(const QString& codigo, int largura)
{
    return QString::number(Numero_Codigo(codigo)).rightJustified(largura, QLatin1Char('0'));
}

// "123/2020" gives "123". Text without a slash, or beginning with one, is returned whole, so a
// non-empty number never becomes empty; sql_antes_da_barra applies the same cut in SQL.
QString TModuloBalancete::Numero_Contrato_Barra(const QString& numero)
{
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    return barra > 0 ? numero.left(barra) : numero;
}

namespace Campos29 {

using ChavesContaCorrente_::TLinha;

// The functions of this namespace share one signature, so that a year's profile can list them as
// the columns of type 29. Tem_Campo_Tipo29 also recognises a column by its function's address, so
// wrapping one of them in a lambda would hide it from that test.
QString atributo(const TValoresTipo29& v)
{
    return TLinha{v.ler, v.ctx}("ISF");
}

QString fonte(const TValoresTipo29& v)
{
    const TLinha l{v.ler, v.ctx};
    return l("ISF") == QLatin1String("F") ? l.fonte_mes01() : QString();
}

// Differs from fonte in leaving an old-form January source as the journal has it.
QString fonteComoLancada(const TValoresTipo29& v)
{
    const TLinha l{v.ler, v.ctx};
    return l("ISF") == QLatin1String("F") ? l("FONTERECURSO") : QString();
}

QString compoePelaConta(const TValoresTipo29& v)
{
    return v.ctx.conta.startsWith(QLatin1String("22")) && TLinha{v.ler, v.ctx}("ISF") == QLatin1String("P")
               ? QStringLiteral("1")
               : QStringLiteral("2");
}

// A recorded code is written as it stands, trimmed. Without one, the account and ISF decide as in
// compoePelaConta: 22... with "P" gives "1", anything else "2".
QString codigoDivida(const TValoresTipo29& v)
{
    const TLinha l{v.ler, v.ctx};
    const QString codigo = l("DIVIDACONSOLIDADA").trimmed();
    if (!codigo.isEmpty())
        return codigo;
    return v.ctx.conta.startsWith(QLatin1String("22")) && l("ISF") == QLatin1String("P") ? QStringLiteral("1")
                                                                                          : QStringLiteral("2");
}

// "S" settles it as "1"; any other recorded value, "N" included, falls through to the account
// rule. That rule also takes accounts beginning with 21, which codigoDivida leaves at "2". The
// other debt columns are filled or left empty by this result.
QString compoeDivida(const TValoresTipo29& v)
{
    const TLinha l{v.ler, v.ctx};
    if (l("DIVIDACONSOLIDADA").trimmed() == QLatin1String("S"))
        return QStringLiteral("1");
    const QString& conta = v.ctx.conta;
    return (conta.startsWith(QLatin1String("21")) || conta.startsWith(QLatin1String("22")))
                   && l("ISF") == QLatin1String("P")
               ? QStringLiteral("1")
               : QStringLiteral("2");
}

// A column's digits for a debt that composes the consolidated debt.
QString digitos_da_divida(const TValoresTipo29& v, const char* coluna)
{
    return compoeDivida(v) == QLatin1String("1") ? Somente_Numeros(TLinha{v.ler, v.ctx}(coluna)) : QString();
}

QString contrato(const TValoresTipo29& v)
{
    if (compoeDivida(v) != QLatin1String("1"))
        return QString();
    const TLinha l{v.ler, v.ctx};
    const QString processo = l("PROCESSO").trimmed();
    std::optional<QString> achado;
    // The search is tried for a process shaped like "1234/20", seven characters with the slash
    // fifth, and when the context supplies one. The date goes with dots, "05/03/2024" as
    // "05.03.2024", the form Buscar_Contrato_Divida turns back.
    if (processo.size() == 7 && processo.at(4) == QLatin1Char('/') && v.ctx.buscarContrato)
        achado = v.ctx.buscarContrato(processo, QString(l("DTREF")).replace(QLatin1Char('/'), QLatin1Char('.')));
    // A contract that was found is used even if its number is empty; the digits of the process
    // stand in when the search was not made or returned nothing.
    return achado ? achado->trimmed() : Somente_Numeros(processo);
}

// These three stay empty unless compoeDivida gives "1", though their place in the key is kept.
QString dataAssinatura(const TValoresTipo29& v) { return digitos_da_divida(v, "DTREF"); }
QString leiAutorizacao(const TValoresTipo29& v) { return digitos_da_divida(v, "NUMEROATO"); }
QString dataLei(const TValoresTipo29& v) { return digitos_da_divida(v, "ATO_DATA"); }
QString tipoDocumentoCredor(const TValoresTipo29& v) { return TLinha{v.ler, v.ctx}("TIPO_DOC"); }
QString documentoCredor(const TValoresTipo29& v) { return Somente_Numeros(TLinha{v.ler, v.ctx}("INSMF")); }
QString nomeCredorEstrangeiro(const TValoresTipo29& v) { return TLinha{v.ler, v.ctx}("DESFOR_ESTRANGEIRO"); }

} // namespace Campos29

// Lets the query be built from what the detail reads: columns and joins are added for the fields
// listed. A profile without a list answers false, so a caller that wants another default must test
// for the list itself.
bool Tem_Campo_Tipo29(const TPerfilAno& perfil, QString (*valor)(const TValoresTipo29&))
{
    return perfil.balanceteTipo29
           && std::any_of(perfil.balanceteTipo29->begin(), perfil.balanceteTipo29->end(),
                          [valor](const TCampo<TValoresTipo29>& c) { return c.valor == valor; });
}

// Builds the key for one row, whose columns must come from the query described by
// Consulta_Conta_Corrente for the same type. Column order is part of the key, so moving, adding or
// dropping a field makes it differ from keys built before. A column read without being in the
// query raises EDatabaseError.
TModuloBalancete::TChaveContaCorrente TModuloBalancete::Chave_Conta_Corrente(const TPerfilAno& perfil, int tipo,
                                                                         const TLerColuna& coluna,
                                                                         const TContextoChave& ctx)
{
    // The result for each pair of source and CO is kept in the context and reused on later rows.
    // The pair does not include the profile, so one context must serve a single profile, or
    // results of another year's rules would be returned.
    const auto Validar_CO_Fonte = [&perfil, &ctx](const QString& fonte, const QString& co) {
        auto [i, novo] = ctx.coValidado.try_emplace({fonte, co});
        if (novo)
            i->second = TModuloBalancete::Validar_CO_Fonte(fonte, co, perfil.coFonte);
        return i->second;
    };
    using namespace ChavesContaCorrente_;
    const TLinha l{coluna, ctx};
    TCampos f;
    f.texto.reserve(ctx.conta.size() + ctx.fundo.size() + 120);
    f.texto += ctx.conta;
    f.texto += QLatin1Char(';');
    f.texto += ctx.fundo;
    f.texto += QLatin1Char(';');
    // Only type 14 has an alternative; a copy of the beginning made for
    // every row would be split from the key at its first column.
    const qsizetype inicio = f.texto.size();
    TCampos alternativa;
    const QString branco = QStringLiteral(" ");

    switch (tipo) {
    case 11:
        f << ctx.codigoSicom << l.unidade() << l("CDFUNCAO") << l("CDSUBFUNCAO") << l("CDPROGRAMA") << l("CDPROJATIV")
          << branco << l.natureza_despesa() << l("FONTERECURSO");
        break;
    case 12:
        f << l.natureza_receita() << l("FONTERECURSO");
        break;
    case 13:
        f << l("CDPROGRAMA") << l("CDPROJATIV") << branco;
        break;
    case 14: {
        const QString ndoc = l("NDOC"), anoDoc = l("ANO_DOC");
        QString unidadeEmp, unidadeOrigem, numero;
        // Three cases give the units and number. A commitment of another year, with the earlier
        // commitments open, takes them from the row buscarResto finds; if none is found, CODTCE
        // and the number as read are used. Everything else, including another year's commitment
        // when that table is not open, takes the row's own unit and a number completed to
        // tamanhoEmp.
        if (!anoDoc.trimmed().isEmpty() && anoDoc != ctx.anoAtu && ctx.restosAbertos) {
            TResto r;
            if (ctx.buscarResto && ctx.buscarResto(ndoc, anoDoc, r)) {
                unidadeEmp = r.unidade;
                unidadeOrigem = r.unidadeOrigem;
                numero = r.numero;
            } else {
                // CODTCE is taken directly here, without the fallback to CODLO that unidade() has,
                // so a blank stays blank.
                unidadeEmp = unidadeOrigem = l("CODTCE");
                numero = ndoc;
            }
        } else {
            unidadeEmp = unidadeOrigem = l.unidade();
            numero = Completa_Zeros(ndoc, ctx.tamanhoEmp);
        }
        QString projativ = l("CDPROJATIV");
        if (projativ.isEmpty())
            projativ = QStringLiteral("0000");
        QString fonte = l("FONTERECURSO"), co;
        // An old-form source is rebuilt first, because the CO is then derived from the rebuilt
        // value; FONRO supplies the CO when the conversion gives none.
        if (fonte.size() < 7 && ctx.Janeiro()) {
            fonte = l.fonte_mes01();
            co = Converter_Fonte_CO(fonte);
        }
        if (co.trimmed().isEmpty())
            co = l.co();
        // The pair is checked for seven-character sources; a rebuilt three-character one keeps the
        // CO found above.
        if (fonte.size() == 7)
            co = Validar_CO_Fonte(fonte, co);
        // Read once and shared by both keys, so the main key and its alternative can differ in
        // nothing but the two units.
        const QStringList resto = {l("CDFUNCAO"), l("CDSUBFUNCAO"), l("CDPROGRAMA"), projativ, branco,
                                   l.natureza_despesa(), l.subelemento(), fonte, co, numero, anoDoc};
        f << ctx.codigoSicom << unidadeEmp << unidadeOrigem << resto;
        // A previous month's row keyed on the units of CODLO is continued.
        const QString codlo = l.unidade_codlo();
        // Copies just "account;fund;" from the main key, then CODLO's unit fills both unit
        // columns.
        alternativa.texto = f.texto.left(inicio);
        alternativa << ctx.codigoSicom << codlo << codlo << resto;
        break;
    }
    case 15:
        f << l("ISF");
        break;
    case 16: {
        QString fonte, co;
        // When ISF is not "F" the two fields stay empty but are still written: "P" gives "P;;;"
        // after the prefix.
        if (l("ISF") == QLatin1String("F")) {
            fonte = l.fonte_mes01();
            co = l.co();
            if (fonte.size() == 7)
                co = Validar_CO_Fonte(fonte, co);
        }
        f << l("ISF") << fonte << co;
        break;
    }
    case 17: {
        QString fonte = l("FONTERECURSO");
        QString co = l.tem("FONRO") ? Validar_CO_Fonte(fonte, l.co()) : QString();
        // The clearing comes after the check, so a blank source never carries a CO, whatever the
        // check returned. The profile's switch then empties both for "P" rows.
        if (fonte.trimmed().isEmpty())
            co.clear();
        if (perfil.balanceteTipo17PatrimonialSemFonte && l("ISF") == QLatin1String("P"))
            fonte.clear(), co.clear();
        f << l("ISF") << l("CONTA") << fonte << co;
        break;
    }
    case 18:
        f << l.fonte_mes01();
        break;
    case 19:
        f << Extrai_Numeros(l("FORN_IDENT"));
        break;
    case 20: {
        // The year is kept for the listed accounts alone. On 753300000 with current year 2024, a
        // 2023 document gives "2023" in any month; a 2024 one gives an empty field, except in
        // month 13, where it gives "2024". A blank or zero year takes the profile's
        // balanceteAnoTipo20.
        const qint64 a = inteiro(l("ANO_DOC"));
        QString ano = a >= 1 ? zeros(a, 4) : QString();
        if (kContasAno20.contains(ctx.conta)) {
            if (ano.isEmpty())
                ano = perfil.balanceteAnoTipo20;
            else if (ctx.mes != QLatin1String("13") && ano == ctx.anoAtu)
                ano.clear();
        } else {
            ano.clear();
        }
        f << Extrai_Numeros(l("FORN_IDENT")) << l("TIPORECURSO") << l("CDFUNCAO") << l("CDSUBFUNCAO")
          << l.natureza_despesa() << l.subelemento() << l.fonte_mes01() << l.co() << ano;
        break;
    }
    case 21:
        f << Extrai_Numeros(l("FORN_IDENT")) << l.fonte_mes01();
        break;
    case 23:
        f << l("CODRE");
        break;
    case 24: {
        // The receiving body on 35112 (but 351120900), the granting one on
        // 45112 (but 451120900); other accounts have neither.
        const QString& c = ctx.conta;
        QString orgao, unidade;
        bool recebedor = false, definido = true;
        if (c.startsWith(QLatin1String("35112")))
            recebedor = c != QLatin1String("351120900");
        else if (c.startsWith(QLatin1String("45112")))
            recebedor = c == QLatin1String("451120900");
        else
            definido = false;
        // For other accounts both columns are written empty and none of the transfer columns is
        // read from the row.
        if (definido) {
            orgao = Completa_Zeros(recebedor ? l("ORGAORECEBEDOR") : l("CODAUDESP"), 2);
            unidade = unidade_24(l, recebedor);
        }
        f << orgao << unidade;
        break;
    }
    case 25:
        // Takes the first eight digits even of a code beginning with "9", unlike natureza_receita.
        f << l("ISF") << Somente_Numeros(l("CODRE")).left(8);
        break;
    case 26:
        f << tipo_pessoa(l("FORN_TIPO")) << Somente_Numeros(l("FORN_IDENT")) << l("ISF");
        break;
    case 27: {
        QString unidade = l("CODTCE");
        // CODLO is tested before its unit is derived, so a row with neither code gets an empty
        // unit and not one built from blank text.
        if (unidade.trimmed().isEmpty())
            unidade = l("CODLO").trimmed().isEmpty() ? QString() : l.unidade_codlo();
        f << ctx.codigoSicom << unidade << l.fonte_mes01() << l.co_opcional() << l("ISF");
        break;
    }
    case 28:
        f << l("CONTA") << l.fonte_mes01();
        break;
    case 29: {
        // The profile's list fixes both the columns and their order; without a list the key is
        // just the account and the fund.
        if (perfil.balanceteTipo29) {
            const TValoresTipo29 v{coluna, ctx};
            for (const TCampo<TValoresTipo29>& c : *perfil.balanceteTipo29)
                f << c.valor(v);
        }
        break;
    }
    case 30:
        f << ctx.codigoSicom << l.unidade() << l("CDFUNCAO") << l("CDSUBFUNCAO") << l("CDPROGRAMA") << l("CDPROJATIV")
          << branco << l.natureza_despesa() << l.subelemento() << l.fonte_mes01() << l.co_opcional();
        break;
    case 31:
        f << l.natureza_receita() << l.fonte_mes01() << l.co_opcional() << l("NROCONTRATOOP")
          << Somente_Numeros(l("DATAASSINATURAOP"));
        break;
    case 32:
        f << l("ISF") << Copia_Direita(l("CONTA").trimmed(), 15) << l.fonte_mes01();
        break;
    // The prefix already built is dropped too, so the caller receives an empty key, not
    // "account;fund;".
    default:
        // Type 22 (and any other) has no detail.
        return {};
    }
    TChaveContaCorrente r;
    r.chave = std::move(f.texto);
    if (!alternativa.isEmpty())
        r.alternativa = std::move(alternativa.texto);
    return r;
}

// Leaves CdsAux2 open for Buscar_Resto and returns whether it was opened. Once the table is found
// empty, restosVazios makes later calls return false without querying or logging again.
bool TModuloBalancete::Abrir_Restos_A_Pagar()
{
    if (restosVazios)
        return false;
    Abrir_Consulta(Consulta_Restos_A_Pagar(), CdsAux2);
    // Open but empty on this account; closed on the month's later ones.
    if (CdsAux2.RecordCount() == 0)
        Avisar_Restos_A_Pagar();
    return true;
}

void TModuloBalancete::Avisar_Restos_A_Pagar()
{
    restosVazios = true;
    Gravar_Log({QStringLiteral("RESTOS A PAGAR"), QStringLiteral("Configure os Restos a Pagar, caso existam!"),
                QStringLiteral("Módulo Gerador > Contas > Restos a Pagar"), true});
}

QString TModuloBalancete::Consulta_Restos_A_Pagar() const
{
    // The number is selected twice: NDOC as an integer, to search by value, and NRO_EMP_TCE as
    // stored, which is the form that goes into the key.
    return QStringLiteral("SELECT ID, TIPO_REGISTRO, ENTIDADE, CAST(NRO_EMP_TCE AS INTEGER) AS NDOC, NRO_EMP_TCE, "
                          "NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, UNIDADE_TCE, UNIDADE_ORIGEM_TCE, "
                          "DOTACAO_ORIGEM, VALOR_ORIGEM_EMP, SALDO_ANT_PROC, SALDO_ANT_NPROC, TIPODOC_CREDOR, "
                          "NRODOC_CREDOR, DB FROM TCE_RESTOS");
}

// Row lists of CdsAux2 grouped by value, one group for each column and way of reading it. The
// opening serial and row count tell which contents they were built from; -1 matches no real count.
struct TModuloBalancete::TRestosPorValor {
    quint64 abertura = 0;
    int quantas = -1;
    struct TCampo {
        QString nome;
        TLeituraResto leitura;
        CamposCds::TLinhasPorChave linhas;
    };
    std::vector<TCampo> campos;
};

namespace ChavesContaCorrente_ {

// A value as the rows of earlier commitments are grouped by it: "=" before
// it, so that no value is the empty key of the nulls.
QString chave_resto(const QString& valor)
{
    return QLatin1Char('=') + valor;
}

} // namespace ChavesContaCorrente_

// The number is written without leading zeros, as the numeric readings write the column's values,
// so "0012" in a text column can match 12. Use it with a numeric reading; the overload taking text
// matches the column exactly.
std::span<const int> TModuloBalancete::Restos_Com(const QString& campo, TLeituraResto leitura, qint64 numero)
{
    return Restos_Com_Chave(campo, leitura, ChavesContaCorrente_::chave_resto(QString::number(numero)));
}

std::span<const int> TModuloBalancete::Restos_Com(const QString& campo, const QString& texto)
{
    return Restos_Com_Chave(campo, TLeituraResto::Texto, ChavesContaCorrente_::chave_resto(texto));
}

// Builds the group for a column on its first use and answers later searches from it without
// scanning the dataset. The rows returned must not be kept across a reopening of CdsAux2: the next
// search replaces the whole index.
std::span<const int> TModuloBalancete::Restos_Com_Chave(const QString& campo, TLeituraResto leitura,
                                                        const QString& chave)
{
    // The rows are those of one opening (or clone) of CdsAux2, which only
    // reads them.
    if (!m_restosPorValor || m_restosPorValor->abertura != CdsAux2.OpenSerial()
        || m_restosPorValor->quantas != CdsAux2.RecordCount()) {
        m_restosPorValor = std::make_shared<TRestosPorValor>();
        m_restosPorValor->abertura = CdsAux2.OpenSerial();
        m_restosPorValor->quantas = CdsAux2.RecordCount();
    }
    auto& campos = m_restosPorValor->campos;
    auto it = std::find_if(campos.begin(), campos.end(),
                           [&](const TRestosPorValor::TCampo& c) { return c.nome == campo && c.leitura == leitura; });
    if (it == campos.end()) {
        const TField& f = CdsAux2.FieldByName(campo);
        // Nulls, and text that does not convert under a numeric reading, get the empty key.
        // Searched keys begin with "=", so such rows are never returned, not even for 0 or empty
        // text.
        const auto valor = [&f, leitura]() -> QString {
            if (f.IsNull())
                return QString();
            if (leitura == TLeituraResto::Texto)
                return ChavesContaCorrente_::chave_resto(f.AsString());
            const std::optional<qint64> n = leitura == TLeituraResto::Inteiro
                                                ? std::optional<qint64>(f.AsLargeInt())
                                                : Regional::TryStrToInt64(f.AsString().trimmed());
            return n ? ChavesContaCorrente_::chave_resto(QString::number(*n)) : QString();
        };
        campos.push_back({campo, leitura, CamposCds::TLinhasPorChave(CdsAux2, valor)});
        // Adding to the vector may move its elements and invalidate the iterator, so it is taken
        // again from the end.
        it = std::prev(campos.end());
    }
    return it->linhas.linhas(chave);
}

// Takes the first of the given rows whose exercise matches; a null exercise never does.
// exercicioEmp must be a field of CdsAux2, since its value follows the cursor moved here. The
// cursor is left on the last row visited, and resto is unchanged when the answer is false.
bool TModuloBalancete::Resto_Do_Exercicio(std::span<const int> linhas, const TField& exercicioEmp, qint64 exercicio,
                                          TResto& resto)
{
    for (const int linha : linhas) {
        CdsAux2.setRecNo(linha);
        if (!exercicioEmp.IsNull() && exercicioEmp.AsLargeInt() == exercicio) {
            resto = {CdsAux2.FieldByName(QStringLiteral("UNIDADE_TCE")).AsString(),
                     CdsAux2.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).AsString(),
                     CdsAux2.FieldByName(QStringLiteral("NRO_EMP_TCE")).AsString()};
            return true;
        }
    }
    return false;
}

// Finds an earlier commitment by number and year, moving the cursor of CdsAux2. It returns false,
// leaving resto as it was, when either text is not a number or the table is closed or empty; it
// does not open the table itself, so Abrir_Restos_A_Pagar must come first.
bool TModuloBalancete::Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto)
{
    const std::optional<qint64> numero = Regional::TryStrToInt64(ndoc.trimmed());
    const std::optional<qint64> exercicio = Regional::TryStrToInt64(ano.trimmed());
    if (!numero || !exercicio || !CdsAux2.Active() || CdsAux2.IsEmpty())
        return false;
    // By the court's number first, then by the suite's.
    for (const char* campo : {"NDOC", "NRO_EMP_KWIM"}) {
        // Every row matching NDOC is tried before any matching NRO_EMP_KWIM, so a hit on the first
        // column wins even if the second would match an earlier row.
        for (const int linha : Restos_Com(QString::fromLatin1(campo), TLeituraResto::Inteiro, *numero)) {
            CdsAux2.setRecNo(linha);
            if (CdsAux2.FieldByName(QStringLiteral("EXERCICIO_EMP")).AsLargeInt() != *exercicio)
                continue;
            // The number returned is NRO_EMP_TCE even when the row was found by NRO_EMP_KWIM, so
            // the key carries the same number either way.
            resto = {CdsAux2.FieldByName(QStringLiteral("UNIDADE_TCE")).AsString(),
                     CdsAux2.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).AsString(),
                     CdsAux2.FieldByName(QStringLiteral("NRO_EMP_TCE")).AsString()};
            return true;
        }
    }
    return false;
}

std::optional<QString> TModuloBalancete::Buscar_Contrato_Divida(const QString& codigo, const QString& data)
{
    // The date arrives with dots and is parsed with slashes; one that does not parse ends the
    // search before any query is run.
    const std::optional<QDate> assinatura = Regional::TryStrToDate(QString(data).replace(QLatin1Char('.'), QLatin1Char('/')));
    if (!assinatura)
        return std::nullopt;
    Abrir_Consulta(QStringLiteral("SELECT CON.CODIGO, CON.CONTRATO_XML, CON.CONTRATONUM FROM CONTRATOS CON "
                                  "WHERE CON.CODIGO = :CODIGO AND CON.DTASSI = :DTASSI"),
                   CdsAux8, {{QStringLiteral("CODIGO"), Variant(codigo)}, {QStringLiteral("DTASSI"), Variant(*assinatura)}});
    if (CdsAux8.RecordCount() == 0)
        return std::nullopt;
    // CONTRATO_XML is preferred, then CONTRATONUM, then CODIGO, each cut before its slash:
    // "45/2023" gives "45". The cut never empties a non-empty text, so CODIGO is reached when the
    // first two are both empty.
    QString numero = CdsAux8.FieldByName(QStringLiteral("CONTRATO_XML")).AsString();
    if (numero.isEmpty())
        numero = CdsAux8.FieldByName(QStringLiteral("CONTRATONUM")).AsString();
    numero = Numero_Contrato_Barra(numero);
    if (numero.isEmpty())
        numero = Numero_Contrato_Barra(CdsAux8.FieldByName(QStringLiteral("CODIGO")).AsString());
    CdsAux8.Close();
    return numero;
}

namespace ChavesContaCorrente_ {

// A contract number cut before its first "/" (unless it begins with one).
QString sql_antes_da_barra(const QString& x)
{
    // The expression x is pasted in four times, so it must give the same value each time and hold
    // no positional parameter. For '12/2023' the slash is at position 3, and the first 2
    // characters are kept.
    return QStringLiteral("CASE WHEN POSITION('/' IN ") + x + QStringLiteral(") > 1 THEN SUBSTRING(") + x
           + QStringLiteral(" FROM 1 FOR POSITION('/' IN ") + x + QStringLiteral(") - 1) ELSE ") + x
           + QStringLiteral(" END");
}

QString sql_compfr(const QString& coluna)
{
    // There is no ELSE: any other code, or a null, gives NULL, which lets the COALESCE around it
    // go on to its next source.
    return QStringLiteral("CASE ") + coluna + QStringLiteral(" WHEN '0' THEN '3' WHEN '3110' THEN '1' WHEN '3120' THEN '2' END");
}

} // namespace ChavesContaCorrente_

QString TModuloBalancete::SQL_Emenda_Parlamentar()
{
    using ChavesContaCorrente_::sql_compfr;
    // The receipt's own letter comes first, then the code in RECDIS, then the journal's, and '3'
    // when none of them decides. The text names RECEIT, RECDIS and CONDIA_TCE directly, so the
    // query using it must join them under those names.
    return QStringLiteral("COALESCE(CASE RECEIT.EMENDA_PARLAMENTAR WHEN 'I' THEN '1' WHEN 'B' THEN '2' WHEN 'C' THEN '4' "
                          "END, ")
           + sql_compfr(QStringLiteral("RECDIS.COMPFR_STN")) + QStringLiteral(", ")
           + sql_compfr(QStringLiteral("CONDIA_TCE.COMPFR_STN")) + QStringLiteral(", '3')");
}

// Gives the parts of the query that vary by type: extra columns, joins, grouping and order. It
// covers the same types as Chave_Conta_Corrente, so a new type, or a new column in a key, needs
// both changed together. The orders are column positions, so inserting a column in the select list
// shifts what they sort on.
std::optional<TModuloBalancete::TConsultaContaCorrente> TModuloBalancete::Consulta_Conta_Corrente(const TPerfilAno& perfil,
                                                                                           int tipo, bool atual)
{
    using namespace ChavesContaCorrente_;
    const QString U = QStringLiteral(" LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = CONDIA_TCE.CODLO ");
    const QString P = QStringLiteral(" LEFT JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
    const QString D = QStringLiteral(" LEFT JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA ");
    // An empty CODIGO_TCE counts as missing and falls back to the account's own code. The same
    // expression is repeated in the grouping, without its alias.
    const QString conta = QStringLiteral("COALESCE(NULLIF(DESCON.CODIGO_TCE, ''), DESCON.CONTA)");
    TConsultaContaCorrente c;
    switch (tipo) {
    case 11:
    case 12:
    case 13:
    case 30:
        c.extras = QStringLiteral("TABUNIDADE.CODLO");
        c.juncoes = U + P;
        c.extrasGrupo = QStringLiteral("TABUNIDADE.CODLO, CONDIA_TCE.IE");
        c.ordem = QStringLiteral("1,2,3,4,5,6,7");
        break;
    case 14:
        c.extras = QStringLiteral("TABUNIDADE.CODTCE, TABUNIDADE.CODLO");
        c.juncoes = U + P;
        c.extrasGrupo = QStringLiteral("TABUNIDADE.CODTCE, TABUNIDADE.CODLO, CONDIA_TCE.IE");
        c.ordem = QStringLiteral("1,2,3,4,5,6,7");
        break;
    case 15:
        c.semIE = true;
        c.juncoes = P;
        c.ordem = QStringLiteral("1,2,3");
        break;
    case 16:
    case 18:
    case 19:
    case 20:
    case 21:
    case 23:
    case 25:
    case 26:
        c.juncoes = P;
        c.extrasGrupo = QStringLiteral("CONDIA_TCE.IE");
        c.ordem = tipo == 25 || tipo == 26 ? QStringLiteral("1,2,3,4") : QStringLiteral("1,2,3");
        break;
    case 17:
    case 28:
    case 32:
        c.extras = conta + QStringLiteral(" AS CONTA");
        c.juncoes = P + D;
        c.extrasGrupo = conta + QStringLiteral(", CONDIA_TCE.IE");
        c.ordem = tipo == 28 ? QStringLiteral("1,2,3,4") : QStringLiteral("1,2,3");
        break;
    case 24: {
        // Shared by the select list and the grouping so the two cannot drift apart: a selected
        // column that is not aggregated must also be grouped. The text ends in a comma, ready for
        // what follows.
        const QString colunas = QStringLiteral("CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, TABUNIDADE.CODLO, "
                                               "TABUNIDADE.CODTCE, T.CODAUDESP, T.CODIGO_ORG, T.COD_UNID, ");
        c.extras = colunas
                   + QStringLiteral("TR.CODIGO_ORG AS ORG_RECEBEDOR, TR.COD_UNID AS UND_RECEBEDOR, "
                                    "COALESCE(TR.CODLO_TCE, T.CODLO_TCE) AS CODLO_REPASSE");
        // The inner join drops entries whose granting body is not in TABEMPRESA. A receiving body
        // that is missing keeps the row with null columns, and CODLO_REPASSE then takes the
        // granting body's code.
        c.juncoes = QStringLiteral(" INNER JOIN TABEMPRESA T ON T.CODAUDESP = CONDIA_TCE.ORGAOCONCESSOR "
                                   " LEFT JOIN TABEMPRESA TR ON TR.CODAUDESP = CONDIA_TCE.ORGAORECEBEDOR ")
                    + U + P;
        c.extrasGrupo = colunas
                        + QStringLiteral("TR.CODIGO_ORG, TR.COD_UNID, COALESCE(TR.CODLO_TCE, T.CODLO_TCE), CONDIA_TCE.IE");
        c.ordem = QStringLiteral("1,2,3");
        break;
    }
    case 27:
        c.extras = QStringLiteral("TABUNIDADE.CODLO, TABUNIDADE.CODTCE");
        c.juncoes = U + P;
        c.extrasGrupo = QStringLiteral("CONDIA_TCE.IE, TABUNIDADE.CODLO, TABUNIDADE.CODTCE");
        c.ordem = QStringLiteral("1,2,3,4,5");
        break;
    case 29: {
        // The journal's debt code, for a year whose detail reads it.
        c.juncoes = P;
        c.ordem = QStringLiteral("1,2,3,4");
        // The debt code takes part in the grouping, so selecting it splits rows that differ in
        // nothing else; a profile that lists neither field does without it. A profile with no list
        // at all still selects it.
        if (!perfil.balanceteTipo29 || Tem_Campo_Tipo29(perfil, &Campos29::codigoDivida)
            || Tem_Campo_Tipo29(perfil, &Campos29::compoeDivida)) {
            c.extras = QStringLiteral("CONDIA_TCE.DIVIDACONSOLIDADA");
            c.extrasGrupo = QStringLiteral("CONDIA_TCE.DIVIDACONSOLIDADA, CONDIA_TCE.IE");
        } else {
            c.extrasGrupo = QStringLiteral("CONDIA_TCE.IE");
        }
        // The creditor's row, for a year whose detail names it.
        if (Tem_Campo_Tipo29(perfil, &Campos29::tipoDocumentoCredor) || Tem_Campo_Tipo29(perfil, &Campos29::documentoCredor)
            || Tem_Campo_Tipo29(perfil, &Campos29::nomeCredorEstrangeiro)) {
            // Turns '01' into '2' and '02' into '1', the same exchange tipo_pessoa makes, with
            // '03' as '3' and anything else null. The name below is filled for '03' alone.
            const QString pessoa = QStringLiteral("DECODE(F.CODTIP, '01', '2', '02', '1', '03', '3', NULL)");
            const QString estrangeiro = QStringLiteral("IIF(F.CODTIP = '03', F.NOME, NULL)");
            c.extras += QStringLiteral(", ") + pessoa + QStringLiteral(" AS TIPO_DOC, F.INSMF, ") + estrangeiro
                        + QStringLiteral(" AS DESFOR_ESTRANGEIRO");
            // DESFOR is keyed on CODIF here.
            c.juncoes += QStringLiteral(" LEFT JOIN DESFOR F ON F.CODIF = CONDIA_TCE.FK_DESFOR ");
            c.extrasGrupo += QStringLiteral(", ") + pessoa + QStringLiteral(", F.INSMF, ") + estrangeiro;
        }
        break;
    }
    case 31: {
        // The layout's own exercise: the later exercises' list, else (a
        // layout of the three characters) the earlier ones', read from the
        // journal's source in its own form.
        const bool tresDigitos = perfil.fontesOperacaoCredito.fontes.isEmpty();
        const QString operacao = SQL_Fonte_Listada(QStringLiteral("CONDIA_TCE"),
                                                   tresDigitos ? perfil.fontesOperacaoCreditoTresDigitos
                                                               : perfil.fontesOperacaoCredito,
                                                   tresDigitos);
        // CONTRATONUM is taken where CONTRATO_XML is null. If the text chosen is empty, NULLIF
        // makes it null and the contract's CODIGO is used, cut in the same way.
        const QString numero =
            QStringLiteral("COALESCE(NULLIF(") + sql_antes_da_barra(QStringLiteral("COALESCE(CON.CONTRATO_XML, CON.CONTRATONUM)"))
            + QStringLiteral(", ''), ") + sql_antes_da_barra(QStringLiteral("CON.CODIGO")) + QStringLiteral(")");
        // Exactly six columns go before the common list: unit, TIPOLCTO, IE, amendment, contract
        // number and signature date. That is why grupoAntes names positions 1 to 6 and ordem
        // starts at 7; adding a column here means changing both. The last two are null when the
        // source is not a listed one, leaving those key fields empty.
        c.antesDaLista =
            QStringLiteral("TABUNIDADE.CODLO, ") + (atual ? QStringLiteral("'ATU'") : QStringLiteral("'ANT'"))
            + QStringLiteral(" AS TIPOLCTO, CONDIA_TCE.IE, ") + SQL_Emenda_Parlamentar()
            + QStringLiteral(" AS EMENDA_PARLAMENTAR, CASE WHEN ") + operacao + QStringLiteral(" THEN ") + numero
            + QStringLiteral(" END AS NROCONTRATOOP, CASE WHEN ") + operacao
            + QStringLiteral(" THEN CON.DTASSI END AS DATAASSINATURAOP, ");
        c.semIE = true;
        // The order of the joins matters: CONTRATOS is joined on RECEIT.CONTRATO, so RECEIT must
        // come before it. The receipt's contract has precedence over the journal's.
        c.juncoes = U + P
                    + QStringLiteral(" LEFT JOIN RECDIS ON RECDIS.FICHA = CONDIA_TCE.FICHA_REC "
                                     " LEFT JOIN RECEIT ON RECEIT.NLANC = CONDIA_TCE.RECEIT "
                                     " LEFT JOIN CONTRATOS CON ON CON.CODIGO = COALESCE(RECEIT.CONTRATO, CONDIA_TCE.CONTRATO) ");
        c.grupoAntes = QStringLiteral("1,2,3,4,5,6, ");
        c.ordem = QStringLiteral("7,8,9,10,11");
        break;
    }
    default:
        return std::nullopt;
    }
    return c;
}

// The reader returned keeps a reference to the dataset and pointers to its fields, so it must not
// be used after the dataset is destroyed or its fields are recreated. Each call reads the row the
// dataset is on at that moment. Copies of the reader share one list of names.
TModuloBalancete::TLerColuna TModuloBalancete::Colunas_De(TClientDataSet& cds)
{
    // Each name is looked up in the dataset once: a key reads a dozen columns
    // on every row of the account. A kept name holds its text, so a name
    // whose text is at the same place is that one.
    struct TColuna {
        QString nome;
        const TField* campo;
    };
    auto achadas = std::make_shared<std::vector<TColuna>>();
    return [&cds, achadas](const QString& nome) -> std::optional<QString> {
        const TField* f = nullptr;
        bool achada = false;
        // The first pass compares addresses without reading any text, which is enough for names
        // from nome_coluna. The second compares the text, for an equal name held in another
        // buffer, so it is not looked up in the dataset again.
        for (const TColuna& c : *achadas)
            if (c.nome.constData() == nome.constData() && c.nome.size() == nome.size()) {
                f = c.campo, achada = true;
                break;
            }
        if (!achada) {
            for (const TColuna& c : *achadas)
                if (c.nome == nome) {
                    f = c.campo, achada = true;
                    break;
                }
        }
        if (!achada) {
            f = cds.FindField(nome);
            // A name that was not found is kept too, with a null field, so asking again for an
            // absent optional column such as FONRO costs no new search.
            achadas->push_back({nome, f});
        }
        if (!f)
            return std::nullopt;
        return f->AsString();
    };
}
