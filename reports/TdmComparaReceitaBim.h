#pragma once
// The bimonthly comparison of forecast and collected revenue for one entity:
// the revenue accounts of the period totalled along the revenue
// classification at the levels the user ticked, printed as one line per
// group of each level with the overall total.
//
// Every filter the window takes from the user reaches the statement as a
// bound value; only the fixed period expressions and the fixed level names
// become part of its text.
#include "core/TdmBase.h"
#include "platform/report/TReport.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class TdmComparaReceitaBim : public TdmBase {
public:
    struct TFiltros {
        QString periodo;  // "1" to "6"
        QString entidade; // entity code
        QString codre;    // digits of a revenue-code prefix
        // The ticked levels ("N1" ... "N8") in list order; the window's, for
        // one printing.
        const QStringList* listaEscolhidos = nullptr;
        QString FONCODIGO;
        QString FONGRUPO;
        QString FONINDUSO;
        QString FONRO;
        QString FONTE_STN;
    };

    TdmComparaReceitaBim();
    ~TdmComparaReceitaBim() override;

    TFiltros filtros;
    QString Ano;
    QString dtIni; // dd.mm.yyyy
    QString dtFim;

    // One row per revenue account of the period, with SALDO = ORCADA_ATUAL - ATUAL.
    TFDQuery query2;
    TReport relatorio2;

    // Shown while query2 opens: the returned object is freed when it is done
    // (also after an error). None by default.
    using TAguarde = std::function<std::shared_ptr<void>()>;
    TAguarde criaAguarde;

    // Takes the exercise year (MEXER of the client record) into Ano.
    void iniciaForm();
    // The period of filtros.periodo in Ano: sets dtIni and dtFim and returns
    // the expression of the bimester's initial forecast; a value outside 1
    // to 6 returns an empty text and leaves the period as it was.
    QString Monta_Periodo();
    // Builds query2 from the filters, prints relatorio2 and closes query2.
    // A bimester outside 1 to 6 or no ticked level raises; so does an
    // entity, use indicator or detail filter that is not a whole number.
    void botaoImprimir();
    // The statement botaoImprimir opens, for the period expression, with the
    // filters' parameters set on query2 (after a call, query2's SQL is it).
    void montaConsulta(const QString& previsao);
    // The header values of the entity and the logo, before printing.
    void relatorio2BeforePrint();

    // Header labels the report prints.
    QString TIT;
    QString PERI;
    QString NOME_ENTIDADE;
    QString ENDERECO_ENTIDADE;
    QString CNPJ_ENTIDADE;

    // Per group of the report (0 to 7): the level it totals, empty when the
    // group is not used in the current printing (its header is hidden).
    const QString& nivelDoGrupo(int grupo) const { return m_niveis[size_t(grupo)]; }
    static constexpr int kGrupos = 8;

private:
    void montaRelatorio();
    void configuraGrupos(const QStringList& niveis);

    std::array<QString, kGrupos> m_niveis;
    bool m_mostraLogo = false;
};
