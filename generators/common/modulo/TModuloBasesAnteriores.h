#pragma once
// The earlier exercises' databases: the entity's procurement organ and unit
// as each of the five exercises before AnoAtu keeps them.
#include "generators/common/modulo/TModuloBaseCliente.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

class TModuloBasesAnteriores : public TModuloBaseCliente {
public:
    explicit TModuloBasesAnteriores(const TPerfilAno& perfil) : TModuloBaseCliente(perfil) {}

    // The entity's procurement organ and unit (ORGAO_RESPLIC, UNID_RESPLIC)
    // as the databases of the five exercises before AnoAtu keep them, read
    // by its tax number cgcEntidade; Valor_Base_Anterior(coluna, n) gives the
    // value of n years back, empty when that database is missing or n is
    // above 5 (each warned) or it holds no such entity; another column of a
    // year found raises EDatabaseError.
    // Inside the writers' view of a package the databases are read once: the
    // writers after the first take the same values.
    void Abrir_Bases_Anteriores();
    void Fechar_Bases_Anteriores();
    QString Valor_Base_Anterior(const QString& coluna, int n) const;
    // A process's responsible unit `unidade`; when it has none, by the
    // exercise of its homologation `homologacao`: the entity's unit of that
    // year's database (empty without one), CodUnid_Resplic for a process
    // homologated in AnoAtu; without homologation it stays as it is.
    QString Unidade_Resplic_Homologacao(const QString& unidade, const QString& homologacao) const;
    // The entity's procurement organ and unit (ORGAO_RESPLIC, UNID_RESPLIC)
    // in the database of exercise `ano`, however far before AnoAtu, read by
    // its tax number cgcEntidade: nothing when that database does not open
    // (warned); `encontrada` false when it holds no such entity.
    struct TResplicExercicio {
        bool encontrada = false;
        QString orgao, unidade;
    };
    std::optional<TResplicExercicio> Resplic_Do_Exercicio(const QString& ano) const;
    // A process's responsible unit `unidade`; when it has none, by the
    // exercise of its homologation `homologacao` however far back: the
    // entity's unit of that exercise's database (empty when it holds no such
    // entity), CodUnid_Resplic when that database does not open (warned) and
    // for a process homologated in AnoAtu; without homologation it stays as
    // it is.
    // `lidas` keeps the exercises read so far, for a file of many rows.
    using TUnidadesExercicios = std::map<QString, std::optional<QString>>;
    QString Unidade_Resplic_Qualquer_Ano(const QString& unidade, const QString& homologacao,
                                         TUnidadesExercicios* lidas = nullptr) const;
    // The stored document `nome` of the previous exercise's database
    // (AnoAtu - 1) into `destino`. False when that database is missing or
    // has no such document, each logged as a warning, the document's with
    // the caption `semDocumento`. The previous-year connection is put back
    // as the run found it, also when the reading raises.
    bool Carregar_Documento_Anterior(const QString& nome, TClientDataSet& destino, const QString& semDocumento);
    // Abrir_Bases_Anteriores for the life of the guard: the values go with
    // it, also when the writer raises before its end.
    class TBasesAnteriores {
    public:
        explicit TBasesAnteriores(TModuloBasesAnteriores& dm);
        ~TBasesAnteriores();
        TBasesAnteriores(const TBasesAnteriores&) = delete;
        TBasesAnteriores& operator=(const TBasesAnteriores&) = delete;

    private:
        TModuloBasesAnteriores& m_dm;
    };

    // The warning of a value asked of exercise `ano`, whose database is
    // missing or not read: once a run and exercise, the year named.
    void Avisar_Base_Anterior(int ano) const;
    // A run's start: no exercise warned yet.
    void Esquecer_Bases_Avisadas() { m_anosSemBase.clear(); }

protected:
    // What the package's first Abrir_Bases_Anteriores read, for its exercise
    // and tax number; dropped with the writers' view.
    struct TBasesLidas {
        QString ano, cgc;
        std::vector<std::map<QString, QString>> valores;
    };
    std::optional<TBasesLidas> m_basesLidas;

private:
    // By Abrir_Bases_Anteriores: one year's values per earlier exercise.
    std::vector<std::map<QString, QString>> m_basesAnteriores;
    // The exercises whose missing database this run has warned of.
    mutable std::set<int> m_anosSemBase;
};
