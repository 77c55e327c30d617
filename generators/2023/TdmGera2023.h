#pragma once
// The 2023 generator's data module: the run dispatcher and the year's own
// writers of the court files (GeraAM_IDE ...), each in a source file named
// after its file; the profile's rows name them and the shared writers.
#include "generators/common/modulo/TModuloGerador.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TdmGera2023 : public TModuloGerador {
public:
    TdmGera2023();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGera2023(const TPerfilAno& perfil);
    ~TdmGera2023() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA };

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade);

    // The persons (CODIF, each once) and the products (CADPRO, repeats
    // allowed) the monthly files cited; empty at every run's start and end,
    // read by the persons and items files, which the run calls last.
    QStringList listaFornRemessa;
    QStringList listaItensRemessa;
    // A person's code into listaFornRemessa unless it is there.
    void Adicionar_Fornecedor_Remessa(const QString& codif);

    // The year's forms of the checks: no repair, the processes' notice
    // publication warned of, the apportionment in one row.
    void Verificar_Processo_Licitatorio() override;
    void Verificar_Codigo_Produto() override;
    void Verificar_Codigo_Contrato() override;
    void Verificar_Rateio_Pagamento() override;

    // ---- the monthly files: identification, revenue and budget
    void GeraAM_IDE();
    void GeraAM_ORGAO();
    void GeraAM_AOC();

    // ---- the monthly files: procurement opening and responsibles
    void GeraAM_ABERLIC();
    void GeraAM_RESPLIC();
    // SQL over CADLIC CL: the tendering modalities by the process's own
    // modality text (purchases and services, works, auctions, trading
    // sessions), never a dispensation.
    static QString SQL_Modalidades_Licitacao();
    // SQL over CADLIC CL: the court's modality code of the process's
    // modality text ('0' for a dispensation, a non-competition or any
    // other text).
    static QString SQL_Codigo_Modalidade_Licitacao();
    // SQL over CADLIC CL: the court's kind of a dispensation (1, 4 with a
    // public call) or a non-competition (2, 3 with a public call) by the
    // process's own modality text, 0 for any other process.
    static QString SQL_Tipo_Processo_Licitacao();

    // ---- the monthly files: participants, qualification, judgement, homologation, opinion
    void GeraAM_PARTLIC();
    void GeraAM_HABLIC();
    void GeraAM_JULGLIC();
    void GeraAM_HOMOLIC();
    void GeraAM_PARELIC();

    // ---- the monthly files: price-registration adhesions and waivers
    void GeraAM_REGADESAO();
    void GeraAM_DISPENSA();

    // ---- the monthly files: commitments, liquidations and their annulments
    void GeraAM_EMP();

private:
    // The codes of listaFornRemessa: a month's many rows each ask the set
    // rather than read the whole list.
    QSet<QString> m_naListaForn;
};
