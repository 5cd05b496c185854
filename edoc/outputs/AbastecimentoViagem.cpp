// The fuelling orders of freight trips: each order names the issuer, the fuel station, the
// vehicle, the trip's first driver and what to fill, two orders to a page with a dividing
// line after the first.
#include "edoc/outputs/AbastecimentoViagem.h"

#include <string>

#include "edoc/outputs/ElementosRelatorio.h"
#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/rtl/SysUtils.h"

using namespace print;
using saidas::Dado;
using saidas::Linha;
using saidas::Moldura;
using saidas::Rotulo;

namespace {

// The orders not cancelled of the trips of the CT-e under key 5 (typed CT-e left out); the
// vehicle and driver are the first ones of the trip's listed CT-e.
const char* const kSqlAbastecimento =
    "SELECT X.*, MOD(ROW_NUMBER() OVER (ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO,\n"
    "                                   X.ID_CTE_VIAGEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR\n"
    "  FROM (SELECT A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM_ABASTECIMENTO,\n"
    "               A.ID_CTE_VIAGEM, NVL(A.COMPLETAR_TANQUE, 0) COMPLETAR_TANQUE,\n"
    "               A.QUANTIDADE_LITROS, A.COMBUSTIVEL, A.GERENTE,\n"
    "               E.NOME EMITENTE_NOME,\n"
    "               'CNPJ: ' || NVL(ZELTA.FORMATA_CNPJ(E.CPF_CNPJ), '') || ' ' ||\n"
    "               'Insc. Estadual: ' ||\n"
    "               NVL(ZELTA.FORMATA_RG_INSCRICAO(E.RG_INSCRICAO, E.TIPO_PESSOA, E.UF), '')\n"
    "               EMITENTE_DOCUMENTOS,\n"
    "               NVL(E.ENDERECO, '') || ', ' || NVL(E.NUMERO, '') || ' - ' ||\n"
    "               NVL(E.BAIRRO, '') || ' - ' || NVL(E.CIDADE, '') || '/' || NVL(E.UF, '') ||\n"
    "               ' - CEP ' || NVL(E.CEP, '') EMITENTE_ENDERECO,\n"
    "               'Fone: ' || NVL(E.FONE, '') EMITENTE_FONE,\n"
    "               F.RAZAO_SOCIAL POSTO_NOME,\n"
    "               NVL(FE.CIDADE, '') || '/' || NVL(FE.UF, '') POSTO_CIDADE,\n"
    "               (SELECT MIN(VE.PLACA) FROM ZELTA_FIS.CTE_VEICULO VE\n"
    "                 WHERE VE.ID_CTE_VEICULO = (SELECT MIN(V2.ID_CTE_VEICULO)\n"
    "                                              FROM ZELTA_FIS.CTE_VEICULO V2\n"
    "                                             WHERE V2.ID_CTE = C.ID_CTE)) PLACA,\n"
    "               'Motorista: ' || NVL(M.NOME, '') MOTORISTA,\n"
    "               'CPF: ' || NVL(ZELTA.FORMATA_CNPJ(M.CPF), '') MOTORISTA_CPF,\n"
    "               TO_CHAR(SYSDATE, 'DD/MM/YYYY') DATA_ATUAL\n"
    "          FROM ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
    "          JOIN ZELTA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM\n"
    "          JOIN ZELTA_FIS.CTE C ON C.ID_CTE =\n"
    "               (SELECT MIN(C2.ID_CTE)\n"
    "                  FROM ZELTA_FIS.CTE C2\n"
    "                  JOIN ZELTA_FIS.CTE_VIAGEM_PEDIDO VP\n"
    "                    ON VP.ID_CTE_VIAGEM_PEDIDO = C2.ID_CTE_VIAGEM_PEDIDO\n"
    "                    OR (VP.ID_CTE = C2.ID_CTE AND C2.ID_CTE_VIAGEM_PEDIDO IS NULL)\n"
    "                  LEFT JOIN ZELTA_FIS.CATEGORIA_CTE CC\n"
    "                    ON CC.ID_CATEGORIA_CTE = C2.ID_CATEGORIA_CTE\n"
    "                 WHERE VP.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
    "                   AND C2.ID_CTE IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 5)\n"
    "                   AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0)\n"
    "          LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = V.ID_EMITENTE\n"
    "          LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
    "          LEFT JOIN ZELTA_VEN.ENTIDADE FE ON FE.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "          LEFT JOIN ZELTA_FIS.CTE_MOTORISTA M ON M.ID_CTE_MOTORISTA =\n"
    "               (SELECT MIN(M2.ID_CTE_MOTORISTA) FROM ZELTA_FIS.CTE_MOTORISTA M2\n"
    "                 WHERE M2.ID_CTE = C.ID_CTE)\n"
    "         WHERE A.DATA_CANCELAMENTO IS NULL) X\n"
    " ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO, X.ID_CTE_VIAGEM_ABASTECIMENTO";

}  // namespace

class TAbastecimentoViagem {
 public:
  TAbastecimentoViagem() : Q_CTE_Viagem_Abastecimento(&Database1()), pipe_(Q_CTE_Viagem_Abastecimento) {
    Q_CTE_Viagem_Abastecimento.SetSQLText(kSqlAbastecimento);
    Q_CTE_Viagem_Abastecimento.AfterOpen = [](data::TDataSet& q) {
      saidas::FormataNumero(q, "CODIGO_ORDEM_ABASTECIMENTO", "000000");
      if (data::TField* litros = q.FindField("QUANTIDADE_LITROS"))
        litros->OnGetText = [&q](data::TField& f, std::string& texto, bool) {
          if (q.FieldByName("COMPLETAR_TANQUE")->AsInteger() == 1)
            texto = "COMPLETAR O TANQUE";
          else
            texto = rtl::FormatFloat("#,##0.###", f.IsNull() ? 0.0 : f.AsFloat()) + " LITROS";
        };
    };
    Q_CTE_Viagem_Abastecimento.Open();
    Monta();
  }
  bool Vazio() { return Q_CTE_Viagem_Abastecimento.IsEmpty(); }
  TReport& Relatorio() { return ppRViagemAbastecimento; }

 private:
  void Monta() {
    TReport& r = ppRViagemAbastecimento;
    r.Title = "Ordem de Abastecimento";
    r.Pipeline = &pipe_;
    TReportBand& d = r.Detail;
    d.Height = 136;
    d.Add(Moldura(0, 0, 190, 126));
    d.Add(saidas::Imagem("ppImageLogo", 3, 3, 30, 16));
    d.Add(Dado("EMITENTE_NOME", 36, 3, 110, 6, 11, true));
    d.Add(Dado("EMITENTE_DOCUMENTOS", 36, 9, 110, 4, 8));
    d.Add(Dado("EMITENTE_ENDERECO", 36, 13, 150, 4, 8));
    d.Add(Dado("EMITENTE_FONE", 36, 17, 110, 4, 8));
    d.Add(Rotulo("", "ORDEM DE ABASTECIMENTO", 36, 23, 118, 7, 13, true, TAlinhamento::Centro));
    d.Add(Rotulo("", "Nº", 150, 4, 10, 5, 9, true));
    d.Add(Dado("CODIGO_ORDEM_ABASTECIMENTO", 160, 3, 27, 7, 13, true, TAlinhamento::Direita));
    d.Add(Linha(0, 32, 190));
    d.Add(Rotulo("", "Posto:", 3, 36, 22, 5, 9, true));
    d.Add(Dado("POSTO_NOME", 25, 36, 120, 5, 9));
    d.Add(Dado("POSTO_CIDADE", 147, 36, 40, 5, 9));
    d.Add(Rotulo("", "Placa:", 3, 44, 22, 5, 9, true));
    d.Add(Dado("PLACA", 25, 44, 30, 5, 9));
    d.Add(Dado("MOTORISTA", 58, 44, 90, 5, 9));
    d.Add(Dado("MOTORISTA_CPF", 150, 44, 37, 5, 9));
    d.Add(Moldura(3, 52, 184, 24));
    d.Add(Rotulo("", "Quantidade:", 6, 55, 30, 6, 10, true));
    d.Add(Dado("QUANTIDADE_LITROS", 36, 54, 90, 8, 14, true));
    d.Add(Rotulo("", "Combustível:", 6, 66, 30, 6, 10, true));
    d.Add(Dado("COMBUSTIVEL", 36, 66, 90, 6, 10));
    d.Add(Rotulo("", "Gerente:", 3, 82, 22, 5, 9, true));
    d.Add(Dado("GERENTE", 25, 82, 100, 5, 9));
    d.Add(Rotulo("", "Data:", 130, 82, 12, 5, 9, true));
    d.Add(Dado("DATA_ATUAL", 142, 82, 45, 5, 9));
    d.Add(Linha(6, 112, 80));
    d.Add(Rotulo("", "Assinatura do Gerente", 6, 113, 80, 4, 7, false, TAlinhamento::Centro));
    d.Add(Linha(100, 112, 84));
    d.Add(Rotulo("", "Assinatura do Motorista", 100, 113, 84, 4, 7, false,
                 TAlinhamento::Centro));
    // The line that parts the two orders of a page follows the first of them.
    d.Add(Linha(0, 131, 190)).Name = "ppLinhaDivisoria";
    d.BeforePrint = [this](TReportBand& b) {
      // The logo is read once (ppRViagemAbastecimentoBeforePrint); without one none is drawn.
      if (!logoCarregado_) {
        logoCarregado_ = true;
        try {
          logo_ = saidas::ArquivoLogotipo("zelta_logotipo_abastecimento.img");
        } catch (const rtl::Exception&) {
          logo_.clear();
        }
      }
      if (TReportElement* e = b.Find("ppImageLogo")) e->ImageFile = logo_;
      // ppDetailBand12BeforePrint
      if (TReportElement* e = b.Find("ppLinhaDivisoria"))
        e->Visible =
            Q_CTE_Viagem_Abastecimento.FieldByName("PAG_PAR_IMPAR")->AsInteger() == 1;
    };
  }

  data::TQuery Q_CTE_Viagem_Abastecimento;
  TDataSetPipeline pipe_;
  TReport ppRViagemAbastecimento;
  bool logoCarregado_ = false;
  std::string logo_;
};

TRelatorioAbastecimentoViagem::TRelatorioAbastecimentoViagem()
    : dados_(std::make_unique<TAbastecimentoViagem>()) {}
TRelatorioAbastecimentoViagem::~TRelatorioAbastecimentoViagem() = default;
bool TRelatorioAbastecimentoViagem::Vazio() const {
  return dados_->Vazio();
}
TReport& TRelatorioAbastecimentoViagem::Relatorio() {
  return dados_->Relatorio();
}

TReportDocument DocumentoAbastecimentoViagem() {
  TRelatorioAbastecimentoViagem r;
  if (r.Vazio()) return {};
  return r.Relatorio().Prepare();
}
