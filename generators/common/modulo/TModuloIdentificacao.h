#pragma once
// The identification files every package opens with: the checks before
// their lines, the fields their lines begin with, the monthly and the
// entity's identification.
#include "generators/common/modulo/TModuloBalancete.h"

#include <functional>

class TModuloIdentificacao : public TModuloBalancete {
public:
    explicit TModuloIdentificacao(const TPerfilAno& perfil) : TModuloBalancete(perfil) {}

    // The identification's generation date: today, "DDMMYYYY".
    static QString Campo_Data_Geracao();
    // The first year of the multi-year plan in force in `exercicio`: the
    // second year after the last leap year, once the exercise has reached it.
    static int Primeiro_Ano_PPA(int exercicio);
    // The CNPJ digits of the first city hall (TIPO 1) among `empresas`.
    static QString CNPJ_Prefeitura(TClientDataSet& empresas);
    // The name of the run's entity among `empresas` (empty when missing).
    QString Nome_Entidade(TClientDataSet& empresas) const;
    // The municipality, the CNPJ, the body's code (`larguraOrgao` digits)
    // and its type: the fields every identification line begins with.
    QString Campos_Identificacao(const QString& municipio, const QString& cnpj, int larguraOrgao) const;
    // The identification line of the monthly packages: the fields above, the
    // exercise, the month, the date and the reserved text.
    QString Linha_Identificacao_Mensal(const QString& cnpj) const;
    // The planning instruments' checks before their identification's
    // lines: the body's court code, the municipality code and the entity's
    // CNPJ of the run.
    void Verificar_Identificacao_Planejamento();
    // The checks before the identification's lines, in this order: the
    // municipality code, the CNPJ (`semCnpj` logged when `cnpj` is empty)
    // and today's date (DataATU); the first and the last name the entity
    // `nome` in their advice.
    void Verificar_Identificacao(const QString& municipio, const QString& cnpj, const QString& nome,
                                 const TLinhaLog& semCnpj);
    // The identification of the chosen entity's packages: the client record
    // of the base into CdsAux, the entities into CdsAux2, the checks above
    // for `municipio` and the entity's own CNPJ; that CNPJ's digits.
    // `resolverSemCnpj`: the advice of a missing CNPJ before the entity's
    // name, where the year's layout words it its own way. `soCnpj`: the
    // entity's CNPJ is the only check.
    QString Iniciar_Identificacao_Entidade(const QString& municipio, const QString& resolverSemCnpj = QString(),
                                           bool soCnpj = false);
    // The identification of the monthly packages, once its file is open:
    // the checks above for the run's entity, the city hall's CNPJ and the
    // municipality code CodMunENT, `semCnpj` the year's row for a city hall
    // without CNPJ; then Linha_Identificacao_Mensal for the client record of
    // the run's base; the file closed. `soCnpj`: the city hall's CNPJ is
    // the only check.
    void Gravar_Identificacao_Mensal(const TLinhaLog& semCnpj, bool soCnpj = false);
    // The same with the city hall's missing CNPJ row made for the run's
    // entity: `semCnpj` of its name.
    void Gravar_Identificacao_Mensal(const std::function<TLinhaLog(const QString& nome)>& semCnpj,
                                     bool soCnpj = false);
    // DCASP, EDITAL, OBRA and BASICO: the chosen entity's CNPJ and the
    // checks of the municipality code, the CNPJ and the date, once; then one
    // line per row of the client record, `campos` between the first fields
    // (code of `larguraOrgao` digits) and the date, `depois` after the
    // reserved text; the file closed.
    struct TIdentificacaoEntidade {
        QString municipio;
        int larguraOrgao = 2;
        std::function<QString()> campos;
        // The empty-file record when no line was written.
        bool vazio = false;
        QString depois{};
        // The advice of a missing CNPJ, as Iniciar_Identificacao_Entidade.
        QString resolverSemCnpj{};
        // The entity's CNPJ is the only check, as Iniciar_Identificacao_Entidade.
        bool soCnpj = false;
    };
    void Gravar_Identificacao_Entidade(const TIdentificacaoEntidade& ide);
};
