package id.lumora.unsd;

/** A host without any of the methods that the core looks for. */
public class HostActivity {
  static {
    System.loadLibrary("lumora");
  }

  /** The right name with another signature is as good as missing. */
  static int getVersionName() { return 7; }
}
