// The complements that may go with a national funding source, and the
// pickers they fill.
#include "pcasp/TPCASP.h"
#include "platform/text/Regional.h"

#include <QSet>
#include <map>

namespace TPCASPComplementos_ {

const QString kNaoSeAplica = QStringLiteral("0000-Não se Aplica");

const std::map<int, QString>& catalogo()
{
    static const std::map<int, QString> c = {
        {1001, QStringLiteral("1001-Identificação das despesas com manutenção e desenvolvimento do ensino")},
        {1002, QStringLiteral("1002-Identificação das despesas com ações e serviços públicos de saúde")},
        {1010, QStringLiteral("1010-Identificação das despesas custeadas com os recursos decorrentes da postergação do "
                              "pgto. da dívida com a União em razão de calamidade pública.")},
        {1070, QStringLiteral("1070-Identificação do percentual aplicado no pagamento da remuneração dos profissionais "
                              "da educação básica em efetivo exercício")},
        {1071, QStringLiteral("1071-Identificação do percentual aplicado na criação de matrículas em tempo integral na "
                              "educação básica em efetivo exercício")},
        {1072, QStringLiteral("1072-Identificação do percentual aplicado simultaneamente na remuneração dos "
                              "profissionais da educação básica em efetivo exercício e na criação de matrículas em "
                              "tempo integral na educação básica")},
        {1111, QStringLiteral("1111-Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano "
                              "Previdenciário)")},
        {1121, QStringLiteral("1121-Benefícios previdenciários - Poder Legislativo – Fundo em Capitalização (Plano "
                              "Previdenciário)")},
        {1122, QStringLiteral("1122-Benefícios previdenciários - Tribunal de Contas – Fundo em Capitalização (Plano "
                              "Previdenciário)")},
        {1123, QStringLiteral("1123-Benefícios previdenciários - Tribunal de Contas dos Municípios – Fundo em "
                              "Capitalização (Plano Previdenciário)")},
        {1124, QStringLiteral("1124-Benefícios previdenciários - Ministério Público de Contas – Fundo em Capitalização "
                              "(Plano Previdenciário)")},
        {1125, QStringLiteral("1125-Benefícios previdenciários - Ministério Público de Contas dos Municípios – Fundo em "
                              "Capitalização (Plano Previdenciário)")},
        {1131, QStringLiteral("1131-Benefícios previdenciários - Tribunal de Justiça – Fundo em Capitalização (Plano "
                              "Previdenciário)")},
        {1132, QStringLiteral("1132-Benefícios previdenciários - Tribunal de Justiça Militar – Fundo em Capitalização "
                              "(Plano Previdenciário)")},
        {1141, QStringLiteral("1141-Benefícios previdenciários - Ministério Público – Fundo em Capitalização (Plano "
                              "Previdenciário)")},
        {1151, QStringLiteral("1151-Benefícios previdenciários - Defensoria Pública - Fundo em Capitalização (Plano "
                              "Previdenciário)")},
        {2111, QStringLiteral("2111-Benefícios previdenciários - Poder Executivo - Fundo em Repartição (Plano "
                              "Financeiro)")},
        {2121, QStringLiteral("2121-Benefícios previdenciários - Poder Legislativo - Fundo em Repartição (Plano "
                              "Financeiro)")},
        {2122, QStringLiteral("2122-Benefícios previdenciários - Tribunal de Contas - Fundo em Repartição (Plano "
                              "Financeiro)")},
        {2123, QStringLiteral("2123-Benefícios previdenciários - Tribunal de Contas dos Municípios - Fundo em "
                              "Repartição (Plano Financeiro)")},
        {2124, QStringLiteral("2124-Benefícios previdenciários - Ministério Público de Contas - Fundo em Repartição "
                              "(Plano Financeiro)")},
        {2125, QStringLiteral("2125-Benefícios previdenciários - Ministério Público de Contas dos Municípios - Fundo em "
                              "Repartição (Plano Financeiro)")},
        {2131, QStringLiteral("2131-Benefícios previdenciários - Tribunal de Justiça - Fundo em Repartição (Plano "
                              "Financeiro)")},
        {2132, QStringLiteral("2132-Benefícios previdenciários - Tribunal de Justiça Militar - Fundo em Repartição "
                              "(Plano Financeiro)")},
        {2141, QStringLiteral("2141-Benefícios previdenciários - Ministério Público - Fundo em Repartição (Plano "
                              "Financeiro)")},
        {2151, QStringLiteral("2151-Benefícios previdenciários - Defensoria Pública - Fundo em Repartição (Plano "
                              "Financeiro)")},
        {2211, QStringLiteral("2211-Benefícios previdenciários -Militares SPSM.")},
        {2301, QStringLiteral("2301-Identificação das despesas com implementação e expansão de matrículas da educação "
                              "profissional técnica de nível médio – Propag")},
        {2302, QStringLiteral("2302-Identificação dos investimentos em infraestrutura para universalização do ensino "
                              "infantil – Propag")},
        {2303, QStringLiteral("2303-Identificação dos investimentos em infraestrutura para universalização da educação "
                              "em tempo integral – Propag")},
        {2304, QStringLiteral("2304-Identificação dos investimentos em adaptação às mudanças climáticas – Propag ")},
        {2305, QStringLiteral("2305-Identificação dos investimentos em universidades estaduais – Propag")},
        {2306, QStringLiteral("2306-Identificação dos investimentos em saneamento – Propag")},
        {2307, QStringLiteral("2307-Identificação dos investimentos em habitação – Propag")},
        {2308, QStringLiteral("2308-Identificação dos investimentos em transportes – Propag")},
        {2309, QStringLiteral("2309-Identificação dos investimentos em segurança pública – Propag ")},
        {3101, QStringLiteral("3101-Identificação das transferências da União para enfrentamento à calamidade pública.")},
        {3110, QStringLiteral("3110-Transf.União Emenda Parlam. individual")},
        {3111, QStringLiteral("3111-Transf.União Emenda Parlam. individual-Calamidade Pública")},
        {3120, QStringLiteral("3120-Transf.União Emenda Parlam. bancada")},
        {3121, QStringLiteral("3121-Transf.União Emenda Parlam. bancada-Calamidade Pública")},
        {3130, QStringLiteral("3130-Transf.União Emenda Parlam. comissão")},
        {3140, QStringLiteral("3140-Transf.União Emenda Parlam. relator")},
        {3201, QStringLiteral("3201-Identificação das transferências do Estado para enfrentamento à calamidade "
                              "pública.")},
        {3202, QStringLiteral("3202-Identificação das transferências de municípios e de demais instituições para "
                              "enfrentamento à calamidade pública.")},
        {3210, QStringLiteral("3210-Transf.Estados Emenda Parlam. individual")},
        {3211, QStringLiteral("3211-Transf.Estados Emenda Parlam. individual-Calamidade Pública")},
        {3220, QStringLiteral("3220-Transf.Estados Emenda Parlam. bancada")},
        {3221, QStringLiteral("3221-Transf.Estados Emenda Parlam. bancada-Calamidade Pública")},
        {5001, QStringLiteral("5001-Identificação das receitas de compensação de precatórios com dívida ativa - Art. "
                              "105 ADCT - CF, de 1988.")},
    };
    return c;
}

// The texts of the pension-plan complements before 2022.
const std::map<int, QString>& catalogoAntigo()
{
    static const std::map<int, QString> c = {
        {1111, QStringLiteral("1111-Plano Previdênciario - Poder Executivo")},
        {1121, QStringLiteral("1121-Plano Previdênciario - Poder Legislativo")},
        {1123, QStringLiteral("1123-Plano Previdênciario - Tribunal de Contas dos Municípios")},
        {2111, QStringLiteral("2111-Plano Financeiro - Poder Executivo")},
        {2121, QStringLiteral("2121-Plano Financeiro - Poder Legislativo")},
        {2123, QStringLiteral("2123-Plano Financeiro - Tribunal de Contas dos Municípios")},
    };
    return c;
}

using TCodigos = std::initializer_list<int>;

const TCodigos kPropag = {2301, 2302, 2303, 2304, 2305, 2306, 2307, 2308, 2309};
const TCodigos kPensao4 = {1111, 1121, 2111, 2121};
const TCodigos kEstados = {3210, 3211, 3220, 3221};
const TCodigos kCap10 = {1111, 1121, 1122, 1123, 1124, 1125, 1131, 1132, 1141, 1151};
const TCodigos kRep10 = {2111, 2121, 2122, 2123, 2124, 2125, 2131, 2132, 2141, 2151};

// The national sources that the amendment groups leave out.
const QSet<QString>& excluidasUniaoReceita()
{
    static const QSet<QString> s = [] {
        QSet<QString> r;
        for (const char* f :
             {"500", "501", "502", "540", "541", "542", "543", "544", "545", "546", "550", "551", "552", "553", "571",
              "572", "574", "576", "621", "622", "632", "633", "634", "701", "702", "705", "710", "718", "748", "750",
              "751", "753", "754", "755", "756", "757", "758", "760", "762", "800", "801", "802", "803", "804", "860",
              "861", "862", "869", "880"})
            r.insert(QString::fromLatin1(f));
        return r;
    }();
    return s;
}

const QSet<QString>& excluidasEstadosReceita()
{
    static const QSet<QString> s = [] {
        QSet<QString> r;
        for (const char* f :
             {"500", "501", "502", "540", "541", "542", "543", "544", "545", "546", "550", "551", "552", "553", "570",
              "572", "574", "600", "601", "602", "603", "604", "622", "631", "633", "662", "700", "702", "704", "706",
              "707", "708", "709", "712", "713", "714", "718", "747", "750", "751", "752", "753", "755", "756", "757",
              "758", "760", "762", "800", "801", "802", "803", "804", "860", "861", "862", "869", "880", "898"})
            r.insert(QString::fromLatin1(f));
        return r;
    }();
    return s;
}

// R: the revenue list; D: with 722 and 863; I: D without 545, 546 and 762.
bool excluida(const QSet<QString>& receita, const QString& s3, char lista)
{
    if (lista == 'I' && (s3 == QLatin1String("545") || s3 == QLatin1String("546") || s3 == QLatin1String("762")))
        return false;
    if (lista != 'R' && (s3 == QLatin1String("722") || s3 == QLatin1String("863")))
        return true;
    return receita.contains(s3);
}

bool em(const QString& v, std::initializer_list<const char*> l)
{
    for (const char* s : l)
        if (v == QLatin1String(s))
            return true;
    return false;
}

class TLista {
public:
    explicit TLista(TPCASP::TComplementos& c) : m_c(c) {}
    void naoSeAplica()
    {
        m_c.Linhas << kNaoSeAplica;
        m_c.Codigos << QStringLiteral("0");
    }
    void codigo(int c, const QString& texto = QString())
    {
        m_c.Linhas << (texto.isEmpty() ? catalogo().at(c) : texto);
        m_c.Codigos << QString::number(c);
        m_c.Algum = true;
    }
    void codigos(TCodigos cs)
    {
        for (int c : cs)
            codigo(c);
    }
    void antigo(int c) { codigo(c, catalogoAntigo().at(c)); }

private:
    TPCASP::TComplementos& m_c;
};

struct TFonte {
    QString F, S3, S2, C2;
};

TFonte fonte(const QString& Fonte)
{
    TFonte f;
    f.F = Fonte;
    f.F.remove(QLatin1Char('.'));
    f.S3 = f.F.mid(1, 3);
    f.S2 = f.F.mid(1, 2);
    f.C2 = f.F.mid(1, 1);
    return f;
}

void uniao(TLista& l, int ano)
{
    l.codigos({3110, 3111, 3120, 3121});
    if (ano >= 2025)
        l.codigos({3130, 3140});
}

void preenche(const TDestinoComplementos& Destino, const TPCASP::TComplementos& c, bool listaDeCodigos,
              bool descricaoNaGrade)
{
    if (IListaComplementos* const* lista = std::get_if<IListaComplementos*>(&Destino)) {
        if (*lista)
            (*lista)->Preenche(c.Linhas, c.Codigos);
    } else if (std::vector<TColunaGrade>* const* grade = std::get_if<std::vector<TColunaGrade>*>(&Destino)) {
        if (!*grade)
            return;
        for (TColunaGrade& coluna : **grade) {
            const QString nome = coluna.FieldName.toUpper();
            if (nome == QLatin1String("COMPFR_STN") || (descricaoNaGrade && nome == QLatin1String("DESC_COMPFR_STN"))) {
                coluna.PickList = c.Linhas;
                break;
            }
        }
    } else if (QStringList* const* codigos = std::get_if<QStringList*>(&Destino)) {
        if (listaDeCodigos && *codigos)
            **codigos = c.Codigos;
    }
}

} // namespace TPCASPComplementos_

TPCASP::TComplementos TPCASP::ListaFonteSTNComplemento(const QString& Fonte, const QString& TipoLancamento,
                                                       const QString& Funcao, const QString& Natureza,
                                                       int TipoEntidade) const
{
    TComplementos c;
    TPCASPComplementos_::TLista l(c);
    const TPCASPComplementos_::TFonte f = TPCASPComplementos_::fonte(Fonte);
    const int ano = exercicio();
    const QString& s3 = f.S3;
    if (ano < 2022) {
        if (s3 == QLatin1String("410")) {
            l.antigo(1111), l.antigo(1121), l.antigo(1123), l.naoSeAplica();
        } else if (s3 == QLatin1String("420")) {
            l.antigo(2111), l.antigo(2121), l.antigo(2123), l.naoSeAplica();
        } else if (s3 == QLatin1String("550")) {
            l.codigo(3110);
        } else if (s3 == QLatin1String("940") || (FEstado == QLatin1String("RS") && f.C2 == QLatin1String("2"))) {
            l.naoSeAplica(), l.codigo(3110), l.codigo(3120);
        } else if (f.S2 == QLatin1String("97")) {
            // nothing goes with these sources
        } else {
            l.naoSeAplica(), l.codigo(3110), l.codigo(3120);
        }
        return c;
    }

    const bool receita = TipoLancamento == QLatin1String("R");
    const bool despesa = TipoLancamento == QLatin1String("D");
    if (receita || (despesa && s3 != QLatin1String("722")))
        l.naoSeAplica();
    const bool entidadePrevidencia = TipoEntidade == 8 && TPCASPComplementos_::em(s3, {"500", "501", "502"});
    if (receita) {
        QString n = Natureza;
        n.remove(QLatin1Char('.'));
        const QString n2 = n.left(2), n3 = n.left(3), n4 = n.left(4), n6 = n.left(6), n7 = n.left(7), n8 = n.left(8);
        const bool ms = FEstado == QLatin1String("MS");
        if (ano >= 2025 && s3 == QLatin1String("722"))
            l.codigos(TPCASPComplementos_::kPropag);
        if (ano >= 2025 && f.S2 == QLatin1String("80") && s3 != QLatin1String("804"))
            l.codigo(2211);
        if (ano >= 2025 && TPCASPComplementos_::em(s3, {"802", "804"}))
            l.codigos(TPCASPComplementos_::kPensao4);
        if (ano >= 2025 && (TPCASPComplementos_::em(n4, {"1715", "1751"}) || n6 == QLatin1String("171956")) && s3 == QLatin1String("545"))
            l.codigo(5001);
        if (ano >= 2024 && n6 != QLatin1String("132104")
            && TPCASPComplementos_::em(s3, {"503", "551", "552", "600", "601", "602", "603", "660", "631", "700", "706", "711", "747", "749",
                       "759"})
            && (TPCASPComplementos_::em(n3, {"171", "241", "249"}) || n4 == QLatin1String("1321")))
            l.codigo(3101);
        if (ano >= 2025 && ms && n8 == QLatin1String("19220111") && TPCASPComplementos_::em(s3, {"602", "660"}))
            l.codigo(3101);
        if (ano >= 2025 && n6 == QLatin1String("242150") && s3 == QLatin1String("706"))
            l.codigo(3101);
        if (ano >= 2024 && (TPCASPComplementos_::em(n3, {"172", "242"}) || n4 == QLatin1String("1321"))
            && TPCASPComplementos_::em(s3, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
            l.codigo(3201);
        if (ano >= 2024 && (TPCASPComplementos_::em(n3, {"173", "243"}) || n4 == QLatin1String("1321"))
            && TPCASPComplementos_::em(s3, {"501", "622", "633", "662", "702", "703", "749", "759"}))
            l.codigo(3202);
        if (TPCASPComplementos_::em(n4, {"1715", "1751", "1321"}) && TPCASPComplementos_::em(s3, {"540", "541", "542"}))
            l.codigo(1070);
        if (ano >= 2025 && n6 == QLatin1String("192251") && s3 == QLatin1String("540"))
            l.codigo(1070);
        if (ano >= 2025 && (TPCASPComplementos_::em(n6, {"171553", "132999", "192251"}) || n4 == QLatin1String("1321"))
            && TPCASPComplementos_::em(s3, {"540", "543", "546"}))
            l.codigo(1070);
        if (ano >= 2026 && (TPCASPComplementos_::em(n6, {"171553", "132999", "192251", "175150"}) || n4 == QLatin1String("1321"))
            && TPCASPComplementos_::em(s3, {"540", "546"}))
            l.codigos({1071, 1072});
        const bool uniaoReceita =
            ((TPCASPComplementos_::em(n3, {"171", "241", "249"}) || n4 == QLatin1String("1321"))
             && !TPCASPComplementos_::excluida(TPCASPComplementos_::excluidasUniaoReceita(), s3, 'R'))
            || (n3 == QLatin1String("132") && s3 == QLatin1String("700"))
            || (ano >= 2023 && n7 == QLatin1String("2411519") && s3 == QLatin1String("621"))
            || (ano >= 2023 && TPCASPComplementos_::em(n7, {"1321020", "1321010"}) && s3 == QLatin1String("706"))
            || (ano >= 2023 && n7 == QLatin1String("1321010") && s3 == QLatin1String("660"))
            || (ano >= 2025 && n6 == QLatin1String("192299") && s3 == QLatin1String("600"))
            || (ms && ano >= 2025 && n8 == QLatin1String("19220111") && TPCASPComplementos_::em(s3, {"602", "660"}))
            || (ano >= 2025 && n6 == QLatin1String("242150") && s3 == QLatin1String("706"));
        if (uniaoReceita)
            TPCASPComplementos_::uniao(l, ano);
        const bool estadosReceita =
            ano >= 2023
            && (((TPCASPComplementos_::em(n3, {"172", "242"}) || n4 == QLatin1String("1321"))
                 && !TPCASPComplementos_::excluida(TPCASPComplementos_::excluidasEstadosReceita(), s3, 'R'))
                || (ano >= 2024 && n6 == QLatin1String("172350") && s3 == QLatin1String("621"))
                || (n7 == QLatin1String("2421500") && s3 == QLatin1String("621"))
                || (TPCASPComplementos_::em(n7, {"1321020", "1321010"}) && s3 == QLatin1String("706"))
                || (n7 == QLatin1String("1321020") && s3 == QLatin1String("710"))
                || (TPCASPComplementos_::em(n7, {"1321020", "1321010"}) && s3 == QLatin1String("621")));
        if (estadosReceita) {
            l.codigo(3210);
            l.codigo(3211, QStringLiteral("3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública"));
            l.codigos({3220, 3221});
        }
        if (((n3 == QLatin1String("111") || n2 == QLatin1String("95")
              || TPCASPComplementos_::em(n6, {"171151", "171152", "172953", "172150", "172151", "172152", "132101"}))
             && TPCASPComplementos_::em(s3, {"500", "502"}))
            || s3 == QLatin1String("711")) {
            l.codigos({1001, 1002});
        } else if (TPCASPComplementos_::em(n6, {"171961", "171962"}) && TPCASPComplementos_::em(s3, {"500", "502", "718"})) {
            l.codigo(1001);
            if (TPCASPComplementos_::em(s3, {"500", "502"}))
                l.codigo(1002);
        } else if (s3 == QLatin1String("800") || entidadePrevidencia) {
            l.codigos({1111, 1121});
        }
        if (ano >= 2024 && ms && s3 == QLatin1String("500") && n8 == QLatin1String("19229901"))
            l.codigo(1002);
        if (ano >= 2025 && FEstado == QLatin1String("RN") && s3 == QLatin1String("500") && n6 == QLatin1String("192299"))
            l.codigo(1002);
        if (ano >= 2024 && TPCASPComplementos_::em(s3, {"500", "501", "880"}))
            l.codigo(1010);
        if (s3 == QLatin1String("801") || entidadePrevidencia)
            l.codigos({2111, 2121});
        if (ano == 2024 && ms && s3 == QLatin1String("660") && n4 == QLatin1String("1922"))
            l.codigo(3110);
    } else if (despesa) {
        const QString fn2 = Funcao.left(2);
        if (ano >= 2025 && s3 == QLatin1String("722"))
            l.codigos(TPCASPComplementos_::kPropag);
        if (ano >= 2025 && f.S2 == QLatin1String("80") && s3 != QLatin1String("804"))
            l.codigo(2211);
        if (ano >= 2025 && TPCASPComplementos_::em(s3, {"802", "804"}))
            l.codigos(TPCASPComplementos_::kPensao4);
        if (ano >= 2025 && s3 == QLatin1String("545"))
            l.codigo(5001);
        if (TPCASPComplementos_::em(s3, {"500", "502"})) {
            if (fn2 == QLatin1String("12"))
                l.codigo(1001);
            else if (fn2 == QLatin1String("10"))
                l.codigo(1002);
        }
        if (s3 == QLatin1String("718") && fn2 == QLatin1String("12"))
            l.codigo(1001);
        if (s3 == QLatin1String("711"))
            l.codigos({1001, 1002});
        if (TPCASPComplementos_::em(s3, {"540", "541", "542", "543"}))
            l.codigo(1070);
        if (ano >= 2025 && s3 == QLatin1String("546"))
            l.codigo(1070);
        if (ano >= 2026 && TPCASPComplementos_::em(s3, {"540", "546"}))
            l.codigos({1071, 1072});
        if (ano >= 2024 && TPCASPComplementos_::em(s3, {"500", "501", "880"}))
            l.codigo(1010);
        if (ano >= 2024
            && TPCASPComplementos_::em(s3, {"503", "551", "552", "553", "569", "660", "700", "706", "711", "747", "749", "759", "600", "601",
                       "602", "603"}))
            l.codigo(3101);
        if (ano >= 2024 && TPCASPComplementos_::em(s3, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
            l.codigo(3201);
        if (ano >= 2024 && TPCASPComplementos_::em(s3, {"501", "622", "633", "662", "702", "703", "749", "759"}))
            l.codigo(3202);
        if (s3 == QLatin1String("800") || entidadePrevidencia)
            l.codigos({1111, 1121});
        if (s3 == QLatin1String("801") || entidadePrevidencia)
            l.codigos({2111, 2121});
        if (!TPCASPComplementos_::excluida(TPCASPComplementos_::excluidasUniaoReceita(), s3, 'D'))
            TPCASPComplementos_::uniao(l, ano);
        if (ano >= 2023 && !TPCASPComplementos_::excluida(TPCASPComplementos_::excluidasEstadosReceita(), s3, 'D'))
            l.codigos(TPCASPComplementos_::kEstados);
    }
    return c;
}

TPCASP::TComplementos TPCASP::ListaComplementosIdentificacao(const QString& Fonte, int TipoEntidade) const
{
    TComplementos c;
    TPCASPComplementos_::TLista l(c);
    const TPCASPComplementos_::TFonte f = TPCASPComplementos_::fonte(Fonte);
    const int ano = exercicio();
    if (ano < 2022)
        return c;
    const QString& s3 = f.S3;
    const bool entidadePrevidencia = TipoEntidade == 8 && TPCASPComplementos_::em(s3, {"500", "501", "502"});
    l.naoSeAplica();
    if (ano >= 2026 && s3 == QLatin1String("722"))
        l.codigos(TPCASPComplementos_::kPropag);
    if (ano >= 2025 && f.S2 == QLatin1String("80") && s3 != QLatin1String("804"))
        l.codigo(2211);
    if (ano >= 2025 && s3 == QLatin1String("804"))
        l.codigos(TPCASPComplementos_::kPensao4);
    if (ano >= 2025 && s3 == QLatin1String("545"))
        l.codigo(5001);
    if (ano >= 2024 && TPCASPComplementos_::em(s3, {"500", "501", "880"}))
        l.codigo(1010);
    if (ano >= 2024
        && TPCASPComplementos_::em(s3, {"551", "552", "660", "700", "706", "711", "747", "749", "759", "600", "601", "602", "603"}))
        l.codigo(3101);
    if (ano >= 2024 && TPCASPComplementos_::em(s3, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
        l.codigo(3201);
    if (ano >= 2024 && TPCASPComplementos_::em(s3, {"501", "622", "633", "662", "702", "703", "749", "759"}))
        l.codigo(3202);
    if (TPCASPComplementos_::em(s3, {"500", "502", "711"}))
        l.codigos({1001, 1002});
    if (s3 == QLatin1String("718"))
        l.codigo(1001);
    if (TPCASPComplementos_::em(s3, {"540", "541", "542", "543"}))
        l.codigo(1070);
    if (ano >= 2025 && s3 == QLatin1String("546"))
        l.codigo(1070);
    if (ano >= 2026 && TPCASPComplementos_::em(s3, {"540", "546"}))
        l.codigos({1071, 1072});
    if (s3 == QLatin1String("800") || entidadePrevidencia)
        l.codigos(TPCASPComplementos_::kCap10);
    if (s3 == QLatin1String("801") || entidadePrevidencia)
        l.codigos(TPCASPComplementos_::kRep10);
    if (!TPCASPComplementos_::excluida(TPCASPComplementos_::excluidasUniaoReceita(), s3, 'I'))
        TPCASPComplementos_::uniao(l, ano);
    if (ano >= 2023 && !TPCASPComplementos_::excluida(TPCASPComplementos_::excluidasEstadosReceita(), s3, 'I'))
        l.codigos(TPCASPComplementos_::kEstados);
    return c;
}

bool TPCASP::FonteSTNComplemento(const TDestinoComplementos& Destino, const QString& Fonte,
                                 const QString& TipoLancamento, const QString& Funcao, const QString& Natureza,
                                 int TipoEntidade) const
{
    QString f = Fonte;
    f.remove(QLatin1Char('.'));
    if (f.trimmed().isEmpty())
        return false;
    try {
        const TComplementos c = ListaFonteSTNComplemento(Fonte, TipoLancamento, Funcao, Natureza, TipoEntidade);
        TPCASPComplementos_::preenche(Destino, c, true, true);
        return c.Algum;
    } catch (const std::exception&) {
        return false;
    }
}

bool TPCASP::ComplementosIdentificacao(const TDestinoComplementos& Destino, const QString& Fonte,
                                       int TipoEntidade) const
{
    QString f = Fonte;
    f.remove(QLatin1Char('.'));
    if (f.trimmed().isEmpty())
        return false;
    try {
        const TComplementos c = ListaComplementosIdentificacao(Fonte, TipoEntidade);
        TPCASPComplementos_::preenche(Destino, c, false, false);
        return c.Algum;
    } catch (const std::exception&) {
        return false;
    }
}
