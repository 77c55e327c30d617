#pragma once
// HABLIC's records as the layouts that list them alike have them: the
// qualified supplier with its foreign name after the document and the
// reserved description of its registration's organ (10), and a company's
// partner with the partner's foreign name (11). A layout without one of these
// fields takes the tables without it (Sem_Campo).
#include "generators/common/arquivos/HabilitacaoLicitacao.h"

namespace HabilitacaoLicitacao {

// The qualified supplier with its registration and certificates (10).
const TTabela& Campos_Habilitado10();
// A partner of a company (11).
const TTabela& Campos_Socio11();

} // namespace HabilitacaoLicitacao
