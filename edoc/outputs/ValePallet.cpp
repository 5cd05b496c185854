// The pallet voucher ("Vale Palete PBR") of an invoice whose order carries pallets: four copies,
// two to a page, each for the client to sign for the pallets received.
#include <string>

#include "edoc/outputs/ElementosRelatorio.h"
#include "edoc/outputs/U_eDoc_Impressao_Comprovantes.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"

using namespace print;
using saidas::Dado;
using saidas::Linha;
using saidas::Moldura;
using saidas::Rotulo;

namespace {

// One row per copy of the invoice's voucher.
const char* const kSqlValePallet =
    "SELECT V.VIA, 'Via ' || V.VIA || ' / 4' DESCRICAO_VIA, NF.ID_NOTA_FISCAL,\n"
    "       NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO || ' / ' || NF.SERIE DOCUMENTO,\n"
    "       NF.DATA_EMISSAO, NF.EMIT_RAZAO_SOCIAL EMPRESA, NF.EMIT_CPF_CNPJ EMPRESA_CNPJ,\n"
    "       NF.DEST_NOME CLIENTE_NOME, NF.DEST_CPF_CNPJ CLIENTE_CNPJ,\n"
    "       NF.DEST_ENDERECO || ', ' || NF.DEST_NUMERO || ' - ' || NF.DEST_BAIRRO CLIENTE_ENDERECO,\n"
    "       NF.DEST_CIDADE || ' - ' || NF.DEST_UF CLIENTE_CIDADE,\n"
    "       P.NUMERO_PEDIDO, P.QUANTIDADE_PALLET, NS.SEQUENCIAL_ROMANEIO, RO.PLACA_VEICULO,\n"
    "       RO.NOME_MOTORISTA\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN ZELTA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  JOIN (SELECT 1 VIA FROM DUAL UNION ALL SELECT 2 FROM DUAL\n"
    "        UNION ALL SELECT 3 FROM DUAL UNION ALL SELECT 4 FROM DUAL) V ON 1 = 1\n"
    " WHERE NF.ID_NOTA_FISCAL = :P_ID_NOTA_FISCAL\n"
    "   AND NVL(P.QUANTIDADE_PALLET,0) > 0\n"
    " ORDER BY V.VIA";

class TValePallet {
 public:
  explicit TValePallet(double idNota) : Q_ValePallet(&Database1()), pipe_(Q_ValePallet) {
    Q_ValePallet.SetSQLText(kSqlValePallet);
    Q_ValePallet.ParamByName("P_ID_NOTA_FISCAL")->SetAsFloat(idNota);
    Q_ValePallet.AfterOpen = [](data::TDataSet& q) {
      saidas::FormataData(q, "DATA_EMISSAO");
      saidas::FormataNumero(q, "QUANTIDADE_PALLET", "#,##0");
    };
    Q_ValePallet.Open();
    Monta();
  }
  bool Vazio() { return Q_ValePallet.IsEmpty(); }
  TReport& Relatorio() { return ValePallet_; }

 private:
  void Monta() {
    TReport& r = ValePallet_;
    r.Title = "Vale Palete PBR";
    r.Pipeline = &pipe_;
    TReportBand& d = r.Detail;
    d.Height = 134;
    d.Add(Moldura(0, 0, 190, 128));
    d.Add(saidas::Imagem("ppImage9", 3, 3, 30, 16));
    d.Add(Rotulo("", "VALE PALETE PBR", 36, 4, 110, 8, 16, true, TAlinhamento::Centro));
    d.Add(Dado("DESCRICAO_VIA", 150, 4, 37, 5, 9, true, TAlinhamento::Direita));
    d.Add(Dado("EMPRESA", 36, 13, 110, 5, 9, false, TAlinhamento::Centro));
    d.Add(Rotulo("", "CNPJ:", 36, 18, 14, 4, 8, true));
    d.Add(Dado("EMPRESA_CNPJ", 50, 18, 60, 4, 8));
    d.Add(Linha(0, 24, 190));
    d.Add(Rotulo("", "Cliente:", 3, 27, 20, 5, 9, true));
    d.Add(Dado("CLIENTE_NOME", 23, 27, 120, 5, 9));
    d.Add(Rotulo("", "CNPJ/CPF:", 145, 27, 18, 5, 8, true));
    d.Add(Dado("CLIENTE_CNPJ", 163, 27, 25, 5, 8));
    d.Add(Rotulo("", "Endereço:", 3, 33, 20, 5, 9, true));
    d.Add(Dado("CLIENTE_ENDERECO", 23, 33, 110, 5, 9));
    d.Add(Dado("CLIENTE_CIDADE", 135, 33, 53, 5, 9));
    d.Add(Rotulo("", "Nota Fiscal:", 3, 40, 22, 5, 9, true));
    d.Add(Dado("DOCUMENTO", 25, 40, 50, 5, 9));
    d.Add(Rotulo("", "Emissão:", 78, 40, 16, 5, 9, true));
    d.Add(Dado("DATA_EMISSAO", 94, 40, 24, 5, 9));
    d.Add(Rotulo("", "Pedido:", 120, 40, 14, 5, 9, true));
    d.Add(Dado("NUMERO_PEDIDO", 134, 40, 54, 5, 9));
    d.Add(Rotulo("", "Romaneio:", 3, 46, 20, 5, 9, true));
    d.Add(Dado("SEQUENCIAL_ROMANEIO", 23, 46, 30, 5, 9));
    d.Add(Rotulo("", "Placa:", 56, 46, 12, 5, 9, true));
    d.Add(Dado("PLACA_VEICULO", 68, 46, 24, 5, 9));
    d.Add(Rotulo("", "Motorista:", 94, 46, 20, 5, 9, true));
    d.Add(Dado("NOME_MOTORISTA", 114, 46, 74, 5, 9));
    d.Add(Moldura(3, 55, 184, 22));
    d.Add(Rotulo("", "Quantidade de Paletes PBR", 6, 57, 90, 6, 11, true));
    d.Add(Dado("QUANTIDADE_PALLET", 100, 56, 80, 12, 26, true, TAlinhamento::Direita));
    d.Add(Rotulo("",
                 "Declaramos ter recebido a quantidade de paletes PBR acima, que serão devolvidos "
                 "ou trocados na próxima entrega.",
                 6, 66, 176, 10, 8));
    d.Add(Linha(6, 108, 80));
    d.Add(Rotulo("", "Data", 6, 109, 80, 4, 7, false, TAlinhamento::Centro));
    d.Add(Linha(100, 108, 84));
    d.Add(Rotulo("", "Assinatura e carimbo do cliente", 100, 109, 84, 4, 7, false,
                 TAlinhamento::Centro));
    d.Add(Linha(6, 122, 80));
    d.Add(Rotulo("", "Motorista", 6, 123, 80, 4, 7, false, TAlinhamento::Centro));
    // The company logo is loaded once, when the voucher is laid out (ValePalletBeforePrint).
    d.BeforePrint = [this](TReportBand& b) {
      if (!logoCarregado_) {
        logoCarregado_ = true;
        logo_ = saidas::ArquivoLogotipo("zelta_logotipo_vale_pallet.img");
      }
      if (TReportElement* e = b.Find("ppImage9")) e->ImageFile = logo_;
    };
  }

  data::TQuery Q_ValePallet;
  TDataSetPipeline pipe_;
  TReport ValePallet_;
  bool logoCarregado_ = false;
  std::string logo_;
};

}  // namespace

TReportDocument DocumentoValePallet(double idNotaFiscal) {
  TValePallet v(idNotaFiscal);
  if (v.Vazio()) return {};
  return v.Relatorio().Prepare();
}

bool ImprimeValePallet(double idNotaFiscal, bool visualiza, const std::string& impressora) {
  TValePallet v(idNotaFiscal);
  if (v.Vazio()) return false;
  saidas::Emite(v.Relatorio(), visualiza, impressora);
  return true;
}
