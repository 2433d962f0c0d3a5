#pragma once
// The services that touch the outside world. Each is an interface with a real desktop form and a
// test form; the engine and the game reach them only through this record.
class Log;
class Prefs;
struct Folders;
class Device;
class Vibration;
class WebLinks;
class Random;
class UuidSource;
class AudioOutput;
class AdvertService;
class FileExchange;

struct Platform {
  Log* log = nullptr;
  Prefs* prefs = nullptr;
  Folders* folders = nullptr;
  Device* device = nullptr;
  Vibration* vibration = nullptr;
  WebLinks* webLinks = nullptr;
  Random* random = nullptr;
  UuidSource* uuids = nullptr;
  AudioOutput* audio = nullptr;
  AdvertService* ads = nullptr;
  FileExchange* fileExchange = nullptr;  // null where the platform offers none
};
