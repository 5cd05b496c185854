#include "printouts/PaginasCertificado.h"

#include "platform/print/RDprint.h"

namespace {

constexpr int kMantem = -1;
constexpr int kSeis = print::Seis, kOito = print::Oito;
constexpr int k17 = print::S17cpp, k20 = print::S20cpp;

constexpr TGeometriaCertificado kGuias[] = {
    {"ex_impressao_guia_transito_corvane", 57, 155, kOito, k20, 0},
    {"ex_ImpressaoGuiaTransitoCorvaneCardom", 57, 155, kOito, k20, 0},
    {"ex_impressao_guia_transito_corvane_feston", 57, 155, kOito, k20, 0},
    // Wide enough for the year at column 143.
    {"ex_impressao_guia_transito_cardom", 44, 150, kSeis, k20, 0},
    {"ex_impressao_guia_transito_wendrel", 64, 160, kOito, k17, 0},
    {"ex_impressao_guia_transito_pandril", 51, 136, kSeis, k17, 0},
    // Wide enough for the observation pieces and, on the permit, "CONTINUA..." at 139.
    {"ex_ImpressaoGuiaTransitoGlavin", 48, 149, kSeis, k17, 0},
    {"ex_impressao_guia_transito_vest_agro", 64, 136, kOito, k17, 0},
    {"ex_impressao_guia_transito_zorvel_plenar", 48, kMantem, kMantem, kMantem, 0},
    // Edible: 63 × 140 at eight lines; inedible: 44 × 136 at six.
    {"ex_impressao_guia_transito_avulso_zqvbeef", 44, 136, kSeis, k17, 1},
    {"ex_impressao_guia_transito_xqh_alimentos", 44, 137, kSeis, k17, 2},
    // The Zorvel permit's observation chunks run to column 140; the Dolmar form's closing
    // block down to line 49.
    {"ex_impressaoGuiaTransitoZorvel", 44, 140, kMantem, kMantem, 0},
    {"ex_impressao_guia_transito_dolmar", 50, 136, kMantem, kMantem, 0},
};

constexpr TGeometriaCertificado kCertificados[] = {
    {"ex_impressao_certificado_sanitario_corvane", 57, 155, kOito, k20, 0},
    {"ex_impressao_certificado_sanitario_rissom", 57, 155, kOito, k20, 0},
    {"ex_impressao_certificado_sanitario_corvane_feston", 57, 155, kOito, k20, 0},
    {"ex_ImpressaoCertificadoSanitarioCorvaneCardom", 57, 155, kOito, k20, 0},
    {"ex_impressao_certificado_sanitario_corvane_tessul", 57, 155, kOito, k20, 0},
    {"ex_impressao_certificado_sanitario_wendrel", 64, 160, kOito, k17, 0},
    // Glavin and Vestagro: wide enough for the observation pieces and "CONTINUA...".
    {"ex_impressao_certificado_sanitario_glavin", 48, 136, kSeis, k17, 0},
    {"ex_impressao_certificado_sanitario_vest_agro", 64, 136, kOito, k17, 0},
    {"ex_impressao_certificado_sanitario_avulso_zqvbeef", 44, 136, kSeis, k17, 0},
    {"ex_impressao_certificado_sanitario_xqh_alimentos", 48, 136, kSeis, k17, 0},
};

}  // namespace

const TGeometriaCertificado* PaginaGuiaTransito(const std::string& nome) {
  return ProcuraPagina(kGuias, nome);
}

const TGeometriaCertificado* PaginaCertificado(const std::string& nome) {
  return ProcuraPagina(kCertificados, nome);
}
