#pragma once
// A billed-invoice window for the printouts' tests: the members the print
// button hands over, on a test database, with its print dialog scripted.
#include <array>
#include <memory>
#include <string>

#include "hostdb/StandIns.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Extenso.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/ConsultasDuplicata.h"
#include "printouts/NotaFaturada.h"

class NotaFaturadaDupla : public TF_Nota_Faturada {
 public:
  explicit NotaFaturadaDupla(data::TDatabase& db) : db_(db) {
    for (auto* q : {&imprime_, &item_, &itemLurvane_, &fatura_, &observacao_, &parametros_, &frete_,
                    &resumo_, &pesoNota_, &pauta_, &atualizaTitulo_, &atualizaNota_,
                    &atualizaNotaC_, &zavarudi_, &distribuicao_, &notaFiscal_})
      q->SetDatabase(&db);
    sqlImpressao_ = consultas::ImprimeNota();
    imprime_.SetSQLText(sqlImpressao_);
    item_.SetSQLText(consultas::ItemNota());
    itemLurvane_.SetSQLText(consultas::ItemNotaLurvane());
    fatura_.SetSQLText(consultas::Fatura());
    observacao_.SetSQLText(consultas::Observacao());
    parametros_.SetSQLText(consultas::Parametros());
    frete_.SetSQLText(consultas::Frete());
    resumo_.SetSQLText(consultas::Resumo());
    pesoNota_.SetSQLText(consultas::PesoNota());
    pauta_.SetSQLText(consultas::VerificaPauta());
    atualizaTitulo_.SetSQLText(consultas::AtualizaTitulo());
    atualizaNota_.SetSQLText(consultas::AtualizaNota());
    atualizaNotaC_.SetSQLText(consultas::AtualizaNotaC());
    frig_.SetText(consultas::ItemNotaFrig());
    metodoC_.SetText(consultas::ItemNotaMetodoC());
    runegat_.SetText(consultas::ItemNotaRunegat());
    geral_.SetText(consultas::ItemNotaGeral());
    obsMetodoC_.SetText(consultas::ObservacaoMetodoC());
    obsZavarudi_.SetText(consultas::ObservacaoZavarudi());
    rd_[0].TamanhoQteLinhas = 72;
    rd_[0].TamanhoQteColunas = 170;
    rd_[0].FonteTamanhoPadrao = print::S20cpp;
    rd_[0].OnCancel = [] { rtl::Abort(); };
    for (auto* q : {&itemPedido_, &tituloNota_, &obsQuist_, &reducao_, &pesquisaEmpresa_})
      q->SetDatabase(&db);
    reducao_.SetSQLText(consultas::VerificaReducao());
    pesquisaEmpresa_.SetSQLText(consultas::PesquisaEmpresa());
    itemPedido_.SetSQLText(consultas::ItemPedido());
    tituloNota_.SetSQLText(consultas::TituloNota());
    obsQuist_.SetSQLText(consultas::ObsQuist());
  }

  // What the print button files before the call: key 0 for "FRIG" and "SOAP"
  // companies, clausula_in for the others.
  void Seleciona(const std::vector<std::int64_t>& notas, bool chave0 = true) {
    hostdb::Exec(db_, "DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0");
    clausulaIn_.clear();
    for (auto n : notas) {
      if (chave0)
        hostdb::Exec(db_, "INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)",
                     {{"N", n}});
      else
        clausulaIn_ += (clausulaIn_.empty() ? "" : ",") + std::to_string(n);
    }
  }
  // The list's current row.
  void Corrente(std::int64_t nota) {
    notaFiscal_.Close();
    notaFiscal_.SetSQLText(
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, "
        "E.SIF"
        "  FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_FIS.EMPRESA E"
        " WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND N.SEQUENCIAL_NOTA_SAIDA = :S");
    notaFiscal_.ParamByName("S")->SetValue(rtl::Variant(static_cast<long long>(nota)));
    notaFiscal_.Open();
  }

  double controla = 0;
  double numeroInicial = 0;
  bool confirmaDialogo = true;
  int utilizaNfe = 0, ambiente = 0;

  data::TDatabase& Database() override { return db_; }
  std::string& clausula_in() override { return clausulaIn_; }
  double controla_formulario() const override { return controla; }
  double& numero_nota_inicial() override { return numeroInicial; }
  const std::string& sql_impressao() const override { return sqlImpressao_; }
  std::string& extenso() override { return extenso_; }
  int utiliza_nfe() const override { return utilizaNfe; }
  int tipo_ambiente() const override { return ambiente; }
  print::TRDprint& RDprint(int indice) override { return rd_.at(static_cast<size_t>(indice)); }
  bool PrintDialog1Execute() override { return confirmaDialogo; }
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
  data::TQuery& Q_VerificaZavarudi() override { return zavarudi_; }
  data::TQuery& Q_VerificaDistribuicao() override { return distribuicao_; }
  data::TQuery& Q_Nota_Fiscal() override { return notaFiscal_; }
  const rtl::TStringList& Q_Item_Nota_Frig() const override { return frig_; }
  const rtl::TStringList& Q_Item_Nota_MetodoC() const override { return metodoC_; }
  const rtl::TStringList& Q_Item_Nota_Runegat() const override { return runegat_; }
  const rtl::TStringList& Q_Item_Nota_Geral() const override { return geral_; }
  const rtl::TStringList& Q_Observacao_MetodoC() const override { return obsMetodoC_; }
  const rtl::TStringList& Q_ObservacaoZavarudi() const override { return obsZavarudi_; }
  rtl::TExtenso& Extenso1() override { return extenso1_; }
  std::string RetRec(const std::string& texto, int largura) override {
    int n = static_cast<int>(texto.size());
    return n >= largura ? texto : std::string(static_cast<size_t>(largura - n), ' ') + texto;
  }
  std::string RetZero(const std::string& texto, int largura) override {
    int n = static_cast<int>(texto.size());
    return n >= largura ? texto : std::string(static_cast<size_t>(largura - n), '0') + texto;
  }
  std::string RetSpace(const std::string& texto, int largura) override {
    std::string s = texto;
    s.resize(static_cast<size_t>(largura < 0 ? 0 : largura), ' ');
    return s;
  }
  int& num() override { return num_; }
  void pula_linha() override { linhasPuladas_ += num_; }
  int linhasPuladas_ = 0;
  data::TQuery& Q_Item_Pedido() override { return itemPedido_; }
  data::TQuery& Q_TituloNota() override { return tituloNota_; }
  data::TQuery& Q_Obs_Quist() override { return obsQuist_; }

  std::string& sql_impressao_duplicata() override { return sqlDuplicata_; }
  print::TRDprint& RDPrintDup() override { return rdDup_; }
  rtl::TExtenso& Extenso2() override { return extenso2_; }
  std::string& F() override { return arquivoDup_; }
  data::TQuery& Q_Impressao_Duplicata() override { return duplicata_; }
  data::TQuery& Q_Impressao_Duplicata_Quistal() override { return duplicataQuistal_; }
  data::TQuery& Q_Titulo_Observacao() override { return tituloObservacao_; }
  const rtl::TStringList& Q_DuplicataSemTitulo() const override { return semTitulo_; }
  std::string& CondEspeciais() override { return condEspeciais_; }
  bool& VerificouCondEspeciais() override { return verificouCond_; }

  // The list's current row with its load, as the trade-bill action leaves it.
  void CorrenteComCarga(std::int64_t nota) {
    notaFiscal_.Close();
    notaFiscal_.SetSQLText(
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, N.SEQUENCIAL_ROMANEIO"
        "  FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :S");
    notaFiscal_.ParamByName("S")->SetValue(rtl::Variant(static_cast<long long>(nota)));
    notaFiscal_.Open();
  }

 private:
  data::TDatabase& db_;
  std::string clausulaIn_, sqlImpressao_, extenso_;
  std::array<print::TRDprint, 5> rd_;
  data::TQuery imprime_, item_, itemLurvane_, fatura_, observacao_, parametros_, frete_, resumo_,
      pesoNota_, pauta_, atualizaTitulo_, atualizaNota_, atualizaNotaC_, zavarudi_, distribuicao_,
      notaFiscal_;
  rtl::TStringList frig_, metodoC_, runegat_, geral_, obsMetodoC_, obsZavarudi_;
  rtl::TExtenso extenso1_;

  bool PreparaDuplicatas() {
    for (auto* q : {&duplicata_, &duplicataQuistal_, &tituloObservacao_}) q->SetDatabase(&db_);
    sqlDuplicata_ = consultas::ImpressaoDuplicata();
    duplicata_.SetSQLText(sqlDuplicata_);
    duplicataQuistal_.SetSQLText(consultas::ImpressaoDuplicataQuistal());
    semTitulo_.SetText(consultas::DuplicataSemTitulo());
    rdDup_.TamanhoQteLinhas = 36;
    rdDup_.TamanhoQteColunas = 80;
    rdDup_.TamanhoQteLPP = print::Seis;
    rdDup_.FonteTamanhoPadrao = print::S10cpp;
    return true;
  }
  std::string sqlDuplicata_, arquivoDup_, condEspeciais_;
  bool verificouCond_ = false;
  print::TRDprint rdDup_;
  rtl::TExtenso extenso2_;
  data::TQuery duplicata_, duplicataQuistal_, tituloObservacao_;
  rtl::TStringList semTitulo_;
  bool duplicatasProntas_ = PreparaDuplicatas();
  data::TQuery itemPedido_, tituloNota_, obsQuist_, reducao_, pesquisaEmpresa_;
  int num_ = 0;
};
