#pragma once
// "Detalhes Documentos Relacionados": one reference of the inbound note, typed on the page of its
// kind. The detail window's save rules read the page shown and the notes resolved here.
#include "frame/forms/C_DetailGrid5.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo : public TF_DetailGrid5 {
  VCL_CLASS(TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, TF_DetailGrid5)
 public:
  explicit TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TF_Nota_Entrada_Detalhe_Novo& j);

  vcl::TPageControl* pc_Notas;
  vcl::TTabSheet* ts_nota_entrada;  // "Nota Entrada"
  vcl::TTabSheet* ts_nota_saida;    // "Nota Saída"
  vcl::TTabSheet* TabNFP;           // "Recebimento de Gado"
  vcl::TTabSheet* TabNP;            // "Nota Fiscal Produtor"
  vcl::TTabSheet* TabCTe;           // "CT-e"
  // Inbound note.
  vcl::TDBEdit* edt_fornecedor_cliente_ne;  // CODIGO_FORNECEDOR (the party's CNPJ)
  vcl::TSpeedButton* b_fornecedor_cliente_ne;
  vcl::TDBText* txt_fornecedor_cliente_ne;
  vcl::TDBEdit* edt_numero_nota_ne;  // NUMERO_DOCUMENTO
  vcl::TSpeedButton* b_numero_nota_ne;
  vcl::TDBEdit* edt_especie_ne;
  vcl::TDBEdit* edt_serie_ne;
  vcl::TDBEdit* edt_chave_ne;
  vcl::TDBText* txt_data_entrada_ne;
  vcl::TLabel* lbl_valor_rateio;
  vcl::TDBEdit* edt_valor_rateio;  // VALOR_RATEIO
  // Outbound note.
  vcl::TDBEdit* edt_romaneio_ns;  // SEQUENCIAL_ROMANEIO
  vcl::TSpeedButton* b_romaneio_ns;
  vcl::TDBEdit* edt_numero_nota_ns;  // NUMERO_DOCUMENTO
  vcl::TSpeedButton* b_numero_nota_ns;
  vcl::TDBText* txt_cliente_ns;
  vcl::TDBEdit* edt_especie_ns;
  vcl::TDBEdit* edt_serie_ns;

  // Cattle receipt of a producer note.
  vcl::TDBEdit* edtFornecedorRG;  // CODIGO_FORNECEDOR, 0 for every supplier
  vcl::TSpeedButton* B_FORN;
  vcl::TDBText* txtFornecedorRG;  // DESCRICAO_FORNECEDOR
  vcl::TDBEdit* edtNotaRG;        // ID_NOTA_FISCAL_PRODUTOR
  vcl::TSpeedButton* BT_NFP;
  vcl::TDBText* txtNotaRG;  // DESCRICAO_NOTA
  vcl::TDBEdit* edtSerieRG;
  vcl::TDBEdit* edtValorRG;        // VALOR_TOTAL
  vcl::TDBEdit* edtRecebimentoRG;  // ID_RECEBIMENTO_GADO
  vcl::TSpeedButton* b_recebimento;
  vcl::TDBText* txtFreteRG;  // VALOR_FRETE
  // Producer note typed by hand.
  data::TQuery* Q_modeloDocumentoFiscal;
  vcl::TDBLookupComboBox* cmbModeloNP;  // NP_MODELO_DOCUMENTO_FISCAL
  vcl::TDBComboBox* cmbEspecieNP;       // ESPECIE
  vcl::TDBEdit* edtChaveNP;             // CHAVE_ACESSO
  vcl::TDBEdit* edtNumeroNP;            // NUMERO_DOCUMENTO
  vcl::TDBEdit* edtSerieNP;             // SERIE
  vcl::TDBEdit* edtPecuarista;          // CODIGO_ENTIDADE
  vcl::TSpeedButton* SpeedButton3;      // "Pesquisa Proprietários"
  vcl::TDBText* txtPecuarista;
  vcl::TDBEdit* edtPropriedade;      // NP_ID_PROPRIEDADE_RURAL
  vcl::TSpeedButton* SpeedButton12;  // "Pesquisa Propriedades Rurais"
  vcl::TDBText* txtPropriedade;
  vcl::TDBDateEdit* edtEmissaoNP;  // DATA_EMISSAO
  // CT-e.
  vcl::TDBEdit* edtCTe;  // ID_CTE
  vcl::TSpeedButton* spbBuscaCTe;
  vcl::TDBText* txtCTeEmitente;
  vcl::TDBEdit* edtEspecieCTe;
  vcl::TDBEdit* edtSerieCTe;
  vcl::TDBEdit* edtChaveCTe;
  vcl::TDBText* txtEmissaoCTe;

  // The rancher when its field was entered, and the one the caller offers (0 unless set).
  double vPecuaristaOld = 0;
  double CODIGO_PECUARISTA_NOTA = 0;
  std::string cte_anterior;

  // The notes resolved so far (Null when none); the save rules read and write them.
  rtl::Variant nota_entrada_relacionada, nota_saida_relacionada;
  rtl::Variant result;
  std::string seq_anterior, cgc_anterior, rom_anterior;

  void FormShow(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void pc_NotasChange(vcl::TObject* Sender);
  void limparCampos();
  void edt_fornecedor_cliente_neExit(vcl::TObject* Sender);
  void edt_numero_nota_neExit(vcl::TObject* Sender);
  void edt_romaneio_nsExit(vcl::TObject* Sender);
  void edt_numero_nota_nsExit(vcl::TObject* Sender);
  void b_fornecedor_cliente_neClick(vcl::TObject* Sender);
  void b_numero_nota_neClick(vcl::TObject* Sender);
  void b_romaneio_nsClick(vcl::TObject* Sender);
  void b_numero_nota_nsClick(vcl::TObject* Sender);
  void B_FORNClick(vcl::TObject* Sender);
  void BT_NFPClick(vcl::TObject* Sender);
  void b_recebimentoClick(vcl::TObject* Sender);
  void edtFornecedorRGExit(vcl::TObject* Sender);
  void edtNotaRGExit(vcl::TObject* Sender);
  void edtRecebimentoRGExit(vcl::TObject* Sender);
  void SpeedButton3Click(vcl::TObject* Sender);
  void SpeedButton12Click(vcl::TObject* Sender);
  void spbBuscaCTeClick(vcl::TObject* Sender);
  void edtPecuaristaExit(vcl::TObject* Sender);
  void edtPropriedadeExit(vcl::TObject* Sender);
  void edtCTeExit(vcl::TObject* Sender);
  // The species and the key field the chosen model sets.
  void cmbModeloNPCloseUp(vcl::TObject* Sender);
  // The producer note's checks of a line being saved; each refusal stops the save.
  void ValidaNotaProdutor();

  data::TDataSet& Linha() const;
  std::string TipoNota() const;  // the note's kind of references

 private:
  TF_Nota_Entrada_Detalhe_Novo& janela_;
  bool doBotao_ = false;
  // The loads the note's party carried or received notes of: FROM and WHERE over R.
  std::string OrigemRomaneios() const;
  // The CT-es the note's party took part in that no other inbound note references: FROM and
  // WHERE over C and E, :ENTIDADE and :NOTA bound.
  static std::string OrigemCTe();
  double EntidadeCTe() const;
};
