#pragma once
// The billed-invoice list as the printouts receive it: the list's fields and invoice list, and
// the queries, text printers and words components the printouts open, set and run, created
// with the list from the printouts' own statement texts.
#include <array>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/StringList.h"
#include "printouts/NotaFaturada.h"

class TF_Nota_Faturada_Lista;

class TJanelaImpressaoNota final : public TF_Nota_Faturada {
 public:
  TJanelaImpressaoNota(TF_Nota_Faturada_Lista& lista, data::TDatabase& db);

  data::TDatabase& Database() override { return db_; }
  std::string& clausula_in() override;
  double controla_formulario() const override;
  double& numero_nota_inicial() override;
  const std::string& sql_impressao() const override;
  std::string& extenso() override;
  int utiliza_nfe() const override;
  int tipo_ambiente() const override;
  print::TRDprint& RDprint(int indice) override { return rd_.at(static_cast<size_t>(indice)); }
  bool PrintDialog1Execute() override;
  data::TQuery& Q_Imprime_Nota() override { return imprime_; }
  data::TQuery& Q_Item_Nota() override { return item_; }
  data::TQuery& Q_Item_Nota_Lurvane() override { return itemLurvane_; }
  data::TQuery& Q_Fatura() override { return fatura_; }
  data::TQuery& Q_Observacao() override { return observacao_; }
  data::TQuery& Q_Parametros() override { return parametros_; }
  data::TQuery& Q_Frete() override { return frete_; }
  data::TQuery& Q_Resumo() override { return resumo_; }
  data::TQuery& Q_PesoNota() override { return pesoNota_; }
  data::TQuery& Q_VerificaPauta() override { return pauta_; }
  data::TQuery& Q_VerificaReducao() override { return reducao_; }
  data::TQuery& Q_PesquisaEmpresa() override { return pesquisaEmpresa_; }
  data::TQuery& Q_Atualiza_Titulo() override { return atualizaTitulo_; }
  data::TQuery& Q_Atualiza_Nota() override { return atualizaNota_; }
  data::TQuery& Q_Atualiza_NotaC() override { return atualizaNotaC_; }
  data::TQuery& Q_VerificaZavarudi() override;
  data::TQuery& Q_VerificaDistribuicao() override;
  data::TQuery& Q_Nota_Fiscal() override;
  const rtl::TStringList& Q_Item_Nota_Frig() const override { return frig_; }
  const rtl::TStringList& Q_Item_Nota_MetodoC() const override { return metodoC_; }
  const rtl::TStringList& Q_Item_Nota_Runegat() const override { return runegat_; }
  const rtl::TStringList& Q_Item_Nota_Geral() const override { return geral_; }
  const rtl::TStringList& Q_Observacao_MetodoC() const override { return obsMetodoC_; }
  const rtl::TStringList& Q_ObservacaoZavarudi() const override { return obsZavarudi_; }
  rtl::TExtenso& Extenso1() override { return extenso1_; }
  std::string RetRec(const std::string& texto, int largura) override;
  std::string RetZero(const std::string& texto, int largura) override;
  std::string RetSpace(const std::string& texto, int largura) override;
  std::string& sql_impressao_duplicata() override;
  print::TRDprint& RDPrintDup() override { return rdDup_; }
  rtl::TExtenso& Extenso2() override { return extenso2_; }
  std::string& F() override;
  data::TQuery& Q_Impressao_Duplicata() override { return duplicata_; }
  data::TQuery& Q_Impressao_Duplicata_Quistal() override { return duplicataQuistal_; }
  data::TQuery& Q_Titulo_Observacao() override { return tituloObservacao_; }
  const rtl::TStringList& Q_DuplicataSemTitulo() const override { return semTitulo_; }
  std::string& CondEspeciais() override;
  bool& VerificouCondEspeciais() override;
  int& num() override;
  void pula_linha() override;
  data::TQuery& Q_Item_Pedido() override { return itemPedido_; }
  data::TQuery& Q_TituloNota() override { return tituloNota_; }
  data::TQuery& Q_Obs_Quist() override { return obsQuist_; }

 private:
  TF_Nota_Faturada_Lista& lista_;
  data::TDatabase& db_;
  std::array<print::TRDprint, 5> rd_;
  print::TRDprint rdDup_;
  data::TQuery imprime_, item_, itemLurvane_, fatura_, observacao_, parametros_, frete_, resumo_,
      pesoNota_, pauta_, reducao_, pesquisaEmpresa_, atualizaTitulo_, atualizaNota_,
      atualizaNotaC_, duplicata_, duplicataQuistal_, tituloObservacao_, itemPedido_, tituloNota_,
      obsQuist_;
  rtl::TStringList frig_, metodoC_, runegat_, geral_, obsMetodoC_, obsZavarudi_, semTitulo_;
  rtl::TExtenso extenso1_, extenso2_;
};
